#include "platform/display/jpeg_reduction.h"

#include <QRgb>
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>  // before the codec's header, which uses FILE
#include <new>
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

/// A pixel's red, green and blue sums, and one that is not used, so that all are weighted at once.
using Pixel = std::uint32_t __attribute__((vector_size(16)));

/// Which source pixels one side of the result averages, and with which weights, in Qt's fixed point: a
/// pixel takes its first source pixel with a weight for the part of it that it covers, every whole one after
/// it with the weight of a whole pixel, and the last one with what is left of `kWhole`.
struct Footprints {
    Footprints(int source, int result) {
        const auto whole = std::uint32_t((std::int64_t(result) * kWhole + source - 1) / source);
        const std::int64_t step = (std::int64_t(source) << kFractionBits) / result;
        for (std::int64_t position = 0; first.size() < std::size_t(result); position += step) {
            first.push_back(int(position >> kFractionBits));
            start.push_back(int(weights.size()));
            const auto fraction = std::uint32_t(position & kFractionMask);
            weights.push_back(((kFractionMask + 1 - fraction) * whole) >> kFractionBits);
            auto left = std::int64_t(kWhole) - weights.back();
            for (; left > whole; left -= whole) {
                weights.push_back(whole);
            }
            weights.push_back(std::uint32_t(left));
        }
        start.push_back(int(weights.size()));
    }

    [[nodiscard]] int count(int index) const { return start[index + 1] - start[index]; }
    [[nodiscard]] int last(int index) const { return first[index] + count(index) - 1; }
    [[nodiscard]] const std::uint32_t* weightsOf(int index) const { return weights.data() + start[index]; }

    std::vector<int> first;
    /// Where each pixel's weights begin in `weights`, and one more for the end of the last pixel's.
    std::vector<int> start;
    std::vector<std::uint32_t> weights;
};

/// Everything of a reduction that has a destructor, so that it lives outside the frame that the codec's
/// errors jump back to.
struct Reduction {
    QImage result;
    std::vector<JSAMPLE> row;
    /// The codec's latest rows, each averaged across already, and shifted for the second weighting.
    std::vector<Pixel> across;
    int rowsHeld = 0;
    std::vector<Footprints> sides;
};

struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr info) {
    // The codec is C, and so is its way out of an error.
    std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1);
}

/// Qt's reader reports the codec's warnings and keeps the picture; the caller leaves both to it.
void keepQuiet(j_common_ptr /*info*/) {}

/// The codec's state, whose memory is given back however the decoding ends, a thrown std::bad_alloc too.
struct Session {
    Session() {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = jumpBack;
        errors.manager.output_message = keepQuiet;
    }
    // Harmless where the state was never created, or failed to be: the codec then holds no memory.
    ~Session() { jpeg_destroy_decompress(&info); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    jpeg_decompress_struct info{};
    Errors errors{};
};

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
    if (across.last(size.width() - 1) >= width || down.last(size.height() - 1) >= height) {
        return false;
    }
    int deepest = 0;
    for (int y = 0, decoded = 0; y < size.height(); ++y) {
        decoded = std::max(decoded, down.last(y) + 1);
        deepest = std::max(deepest, decoded - down.first[y]);
    }
    reduction.rowsHeld = deepest;
    reduction.row.resize(std::size_t(width) * kChannels);
    reduction.across.resize(std::size_t(deepest) * size.width());
    reduction.result = spacedImage(size, QImage::Format_RGB32);
    return true;
}

void averageAcross(Reduction& reduction, int sourceRow, int width) {
    const Footprints& across = reduction.sides[0];
    Pixel* out = reduction.across.data() + std::ptrdiff_t(sourceRow % reduction.rowsHeld) * width;
    for (int x = 0; x < width; ++x) {
        const JSAMPLE* source = reduction.row.data() + std::ptrdiff_t(across.first[x]) * kChannels;
        const std::uint32_t* weights = across.weightsOf(x);
        const auto pixel = [&](int at) {
            const JSAMPLE* channels = source + std::ptrdiff_t(at) * kChannels;
            return Pixel{channels[0], channels[1], channels[2], 0};
        };
        // Every pixel takes at least two, though the last may weigh nothing.
        Pixel sum = pixel(0) * weights[0] + pixel(1) * weights[1];
        for (int at = 2; at < across.count(x); ++at) {
            sum += pixel(at) * weights[at];
        }
        out[x] = sum >> kPartialShift;
    }
}

void averageDown(Reduction& reduction, int y) {
    const Footprints& down = reduction.sides[1];
    const int width = reduction.result.width();
    const std::uint32_t* weights = down.weightsOf(y);
    const auto rowOf = [&](int at) {
        return reduction.across.data() + std::ptrdiff_t((down.first[y] + at) % reduction.rowsHeld) * width;
    };
    auto* out = reinterpret_cast<QRgb*>(reduction.result.bits() +
                                        std::ptrdiff_t(y) * reduction.result.bytesPerLine());
    const Pixel* first = rowOf(0);
    const Pixel* second = rowOf(1);
    for (int x = 0; x < width; ++x) {
        Pixel sum = first[x] * weights[0] + second[x] * weights[1];
        for (int at = 2; at < down.count(y); ++at) {
            sum += rowOf(at)[x] * weights[at];
        }
        sum >>= kResultShift;
        out[x] = qRgb(int(sum[0]), int(sum[1]), int(sum[2]));
    }
}

/// Runs the codec. Its errors jump back here, past none but C frames, and no object here has a destructor.
bool decode(jpeg_decompress_struct& info, Errors& errors, Reduction& reduction, const QByteArray& bytes,
            QSize size) {
    if (setjmp(errors.jump) != 0) {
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
        for (; decoded <= reduction.sides[1].last(y); ++decoded) {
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
    Reduction reduction;
    Session session;
    try {
        if (!decode(session.info, session.errors, reduction, bytes, size)) {
            return std::nullopt;
        }
    } catch (const std::bad_alloc&) {
        // Qt's reader may still find room for the picture, and fails it if not.
        return std::nullopt;
    }
    return std::move(reduction.result);
}

}  // namespace oblanto
