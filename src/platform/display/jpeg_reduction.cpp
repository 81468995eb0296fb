#include "platform/display/jpeg_reduction.h"

#include <QRgb>
#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "platform/display/scaled_image.h"

namespace oblanto {
namespace {

constexpr int kEighths = 8;
constexpr int kChannels = 3;
/// A pixel's weights add up to this, in Qt's averages as here.
constexpr std::uint32_t kWhole = 1U << 14;
constexpr int kFractionBits = 16;
constexpr std::uint32_t kFractionMask = (1U << kFractionBits) - 1;
/// A sum of weighted sums is shifted by this much, four bits of it before the second weighting.
constexpr int kPartialShift = 4;
constexpr int kResultShift = 24;
constexpr int kIccMarker = JPEG_APP0 + 2;
constexpr unsigned kLongestMarker = 0xFFFF;

/// Which source pixels one side of the result averages, and with which weights, in Qt's fixed point: a
/// pixel takes its first source pixel with `firstWeight`, every whole one after it with `wholeWeight`, and
/// the last one with what is left of `kWhole`.
struct Footprints {
    Footprints(int source, int result)
        : wholeWeight(int((std::int64_t(result) * kWhole + source - 1) / source)) {
        const std::int64_t step = (std::int64_t(source) << kFractionBits) / result;
        for (std::int64_t position = 0; first.size() < std::size_t(result); position += step) {
            first.push_back(int(position >> kFractionBits));
            const auto fraction = std::uint32_t(position & kFractionMask);
            firstWeight.push_back(
                int(((kFractionMask + 1 - fraction) * std::uint32_t(wholeWeight)) >> kFractionBits));
            int count = 2;
            for (int left = int(kWhole) - firstWeight.back(); left > wholeWeight; left -= wholeWeight) {
                ++count;
            }
            last.push_back(first.back() + count - 1);
        }
    }

    /// The weighted sum for pixel `index` of the values that `value(k)` gives for its k-th source pixel.
    template <class Value>
    [[nodiscard]] std::uint32_t sum(int index, const Value& value) const {
        std::uint32_t total = value(0) * std::uint32_t(firstWeight[index]);
        int left = int(kWhole) - firstWeight[index];
        int source = 1;
        for (; left > wholeWeight; left -= wholeWeight, ++source) {
            total += value(source) * std::uint32_t(wholeWeight);
        }
        return total + value(source) * std::uint32_t(left);
    }

    int wholeWeight;
    std::vector<int> first;
    std::vector<int> firstWeight;
    std::vector<int> last;
};

/// Everything of a reduction that has a destructor, so that it lives outside the frame that the codec's
/// errors jump back to.
struct Reduction {
    QImage result;
    std::vector<JSAMPLE> row;
    /// The codec's latest rows, each averaged across already, and shifted for the second weighting.
    std::vector<std::uint32_t> across;
    int rowsHeld = 0;
    /// The rows of the result's row being made, which wrap around the end of `across`.
    std::vector<const std::uint32_t*> rows;
    std::vector<Footprints> sides;
};

struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<Errors*>(info->err)->jump,
                 1);  // NOLINT: the codec is C, and so is its way out
}

/// Qt's reader reports the codec's warnings and keeps the picture; the caller leaves both to it.
void keepQuiet(j_common_ptr /*info*/) {}

bool hasColourProfile(const jpeg_decompress_struct& info) {
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker != nullptr; marker = marker->next) {
        if (marker->marker == kIccMarker) {
            return true;
        }
    }
    return false;
}

/// Sets the sides up, or says why this reduction would differ from Qt's.
bool prepare(Reduction& reduction, const jpeg_decompress_struct& info, QSize size) {
    const int width = int(info.output_width);
    const int height = int(info.output_height);
    if (width <= size.width() || height <= size.height()) {
        return false;
    }
    reduction.sides = {Footprints(width, size.width()), Footprints(height, size.height())};
    const Footprints& across = reduction.sides[0];
    const Footprints& down = reduction.sides[1];
    if (across.last.back() >= width || down.last.back() >= height) {
        return false;
    }
    int deepest = 0;
    for (int y = 0, decoded = 0; y < size.height(); ++y) {
        decoded = std::max(decoded, down.last[y] + 1);
        deepest = std::max(deepest, decoded - down.first[y]);
    }
    reduction.rowsHeld = deepest;
    reduction.row.resize(std::size_t(width) * kChannels);
    reduction.across.resize(std::size_t(deepest) * size.width() * kChannels);
    reduction.result = spacedImage(size, QImage::Format_RGB32);
    return true;
}

void averageAcross(Reduction& reduction, int sourceRow, int width) {
    const Footprints& across = reduction.sides[0];
    std::uint32_t* out = reduction.across.data() +
                         std::ptrdiff_t(sourceRow % reduction.rowsHeld) * std::ptrdiff_t(width) * kChannels;
    for (int x = 0; x < width; ++x) {
        const JSAMPLE* pixel = reduction.row.data() + std::ptrdiff_t(across.first[x]) * kChannels;
        for (int channel = 0; channel < kChannels; ++channel) {
            const auto value = [&](int source) { return std::uint32_t(pixel[source * kChannels + channel]); };
            *out++ = across.sum(x, value) >> kPartialShift;
        }
    }
}

void averageDown(Reduction& reduction, int y) {
    const Footprints& down = reduction.sides[1];
    const int width = reduction.result.width();
    const std::ptrdiff_t rowLength = std::ptrdiff_t(width) * kChannels;
    std::vector<const std::uint32_t*>& rows = reduction.rows;
    const int count = down.last[y] - down.first[y] + 1;
    rows.resize(std::size_t(count));
    for (int row = 0; row < count; ++row) {
        rows[std::size_t(row)] =
            reduction.across.data() + std::ptrdiff_t((down.first[y] + row) % reduction.rowsHeld) * rowLength;
    }
    auto* out = reinterpret_cast<QRgb*>(reduction.result.bits() +
                                        std::ptrdiff_t(y) * reduction.result.bytesPerLine());
    for (int x = 0; x < width; ++x) {
        std::array<int, kChannels> channels{};
        for (int channel = 0; channel < kChannels; ++channel) {
            const std::ptrdiff_t at = std::ptrdiff_t(x) * kChannels + channel;
            const auto value = [&](int source) { return rows[std::size_t(source)][at]; };
            channels[std::size_t(channel)] = int(down.sum(y, value) >> kResultShift);
        }
        out[x] = qRgb(channels[0], channels[1], channels[2]);
    }
}

/// Runs the codec. Its errors jump back here, past none but C frames, and no object here has a destructor.
bool decode(jpeg_decompress_struct& info, Errors& errors, Reduction& reduction, const QByteArray& bytes,
            QSize size) {
    if (setjmp(errors.jump) != 0) {  // NOLINT: see jumpBack
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
    jpeg_save_markers(&info, kIccMarker, kLongestMarker);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.num_components != kChannels ||
        (info.jpeg_color_space != JCS_YCbCr && info.jpeg_color_space != JCS_RGB) || hasColourProfile(info)) {
        return false;
    }
    // Qt's choice: the fewest eighths that leave both sides at least as long as asked.
    const double factor =
        std::min(double(info.image_width) / size.width(), double(info.image_height) / size.height());
    info.scale_num = std::clamp(int(std::ceil(kEighths / factor)), 1, kEighths);
    info.scale_denom = kEighths;
    info.out_color_space = JCS_RGB;
    jpeg_calc_output_dimensions(&info);
    if (info.output_components != kChannels || !prepare(reduction, info, size)) {
        return false;
    }
    jpeg_start_decompress(&info);
    const int width = size.width();
    JSAMPROW row = reduction.row.data();
    int decoded = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (; decoded <= reduction.sides[1].last[y]; ++decoded) {
            if (jpeg_read_scanlines(&info, &row, 1) != 1) {
                return false;
            }
            averageAcross(reduction, decoded, width);
        }
        averageDown(reduction, y);
    }
    return info.err->num_warnings == 0;
}

}  // namespace

std::optional<QImage> decodeReducedJpeg(const QByteArray& bytes, QSize size) {
    if (size.isEmpty()) {
        return std::nullopt;
    }
    jpeg_decompress_struct info{};
    Errors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpBack;
    errors.manager.output_message = keepQuiet;
    Reduction reduction;
    const bool done = decode(info, errors, reduction, bytes, size);
    jpeg_destroy_decompress(&info);
    if (!done) {
        return std::nullopt;
    }
    return std::move(reduction.result);
}

}  // namespace oblanto
