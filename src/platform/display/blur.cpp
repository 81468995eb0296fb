#include "platform/display/blur.h"

#include <QList>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>

#include "platform/runtime/parallel.h"

namespace oblanto {
namespace {

constexpr int kChannels = 4;
constexpr int kWeightTotal = 256;
constexpr double kWidestBox = 63;
/// Lines stretched at a time: the rows that they mix down from stay in the cache.
constexpr int kLinesAtOnce = 32;
/// The bytes of rows blurred on one thread, which take longer than handing them to another.
constexpr int kLeastBytesAtOnce = 96 << 10;

// Sixteen channels at a time, two to the word; the compiler picks the processor's vector instructions.
constexpr int kLanes = 16;
using Words = quint16 __attribute__((vector_size(kLanes)));

struct Tap {
    const uchar* source;
    /// The same in every lane.
    Words weight;
};

/// How much of each pixel a centred box covers, in parts of `kWeightTotal`.
std::vector<quint16> weightsOf(double box) {
    box = std::clamp(box, 1.0, kWidestBox);
    const int radius = static_cast<int>(std::ceil((box - 1) / 2));
    const auto coveredUpTo = [box](double edge) {
        return qRound(std::clamp(edge / box + 0.5, 0.0, 1.0) * kWeightTotal);
    };
    std::vector<quint16> weights;
    for (int offset = -radius; offset <= radius; ++offset) {
        weights.push_back(static_cast<quint16>(coveredUpTo(offset + 0.5) - coveredUpTo(offset - 0.5)));
    }
    return weights;
}

/// Writes the weighted sum of the taps' rows, which are at least `kLanes` bytes long.
void mix(const std::vector<Tap>& taps, uchar* target, int length) {
    for (int next = 0; next < length; next += kLanes) {
        const int at = std::min(next, length - kLanes);
        Words low = Words{} + kWeightTotal / 2;
        Words high = low;
        for (const Tap& tap : taps) {
            Words pairs;
            std::memcpy(&pairs, tap.source + at, kLanes);
            low += (pairs & 0xFF) * tap.weight;
            high += (pairs >> 8) * tap.weight;
        }
        const Words mixed = (low >> 8) | (high & 0xFF00);
        std::memcpy(target + at, &mixed, kLanes);
    }
}

constexpr int kPixelsAtOnce = kLanes / kChannels;
using Pixels = quint32 __attribute__((vector_size(kLanes)));

/// The means of two sets of pixels, all channels at once.
Pixels meanOf(Pixels a, Pixels b, bool roundUp) {
    const Pixels halfDifference = ((a ^ b) & 0xFEFEFEFE) >> 1;
    return roundUp ? (a | b) - halfDifference : (a & b) + halfDifference;
}

/// The pixels of a row from `x` on; transparent ones beyond its end.
Pixels pixelsAt(std::span<const quint32> row, std::size_t x) {
    Pixels pixels{};
    if (x + kPixelsAtOnce <= row.size()) {
        std::memcpy(&pixels, &row[x], kLanes);
    } else if (x < row.size()) {
        std::memcpy(&pixels, &row[x], (row.size() - x) * kChannels);
    }
    return pixels;
}

/// Where a stretched pixel finds the first of the two that it mixes along one axis, and how much of the
/// second, in parts of `kWeightTotal`: its centre lies that far between theirs.
struct Sample {
    int first;
    quint16 weight;
};

Sample sampleOf(int position, int scale) {
    // As Qt's smooth drawing finds it: the centre of the stretched pixel, from the centre of the image's
    // first pixel less a 256th of a pixel, in 65536ths of the image's pixels.
    constexpr int kParts = 1 << 16;
    const qint64 centre = (2 * qint64{position} + 1) * (kParts / 2) / scale - kParts / 2 - kParts / 256;
    return {static_cast<int>(centre >> 16), static_cast<quint16>((centre & (kParts - 1)) >> 8)};
}

// Stretching goes eight pixels at a time, as sixteen pairs of bytes: the widest vectors of processors that
// have them, and two of the narrower ones elsewhere.
constexpr int kWidePixels = 8;
using Pairs = quint16 __attribute__((vector_size(kWidePixels * sizeof(QRgb))));

// On x86 the lines of a stretch are compiled twice, and the processor's widest vectors picked as the program
// loads.
#if defined(__x86_64__) && defined(__linux__)
#define OBLANTO_WIDEST_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define OBLANTO_WIDEST_VECTORS
#endif

// The vectors are wider than the processor's default where it has no wider ones, so they pass between
// functions by reference.

/// Eight pixels, as whole pairs.
void load(Pairs& pairs, const QRgb* pixels) {
    std::memcpy(&pairs, pixels, sizeof pairs);
}

/// Fewer than eight pixels, as whole pairs; clear beyond `count`.
void loadPart(Pairs& pairs, const QRgb* pixels, int count) {
    pairs = Pairs{};
    std::memcpy(&pairs, pixels, count * sizeof(QRgb));
}

/// Each byte of `a` mixed with that of `b`, `weight` of 256 parts of the latter, dropping what falls short of
/// a level, as Qt's smooth drawing does.
void mix(Pairs& a, const Pairs& b, const Pairs& weight) {
    const Pairs rest = kWeightTotal - weight;
    const Pairs low = (a & 0xFF) * rest + (b & 0xFF) * weight;
    const Pairs high = (a >> 8) * rest + (b >> 8) * weight;
    a = (low >> 8) | (high & 0xFF00);
}

/// Each byte times `alpha`, of 255, rounded as Qt rounds it.
void fade(Pairs& pairs, const Pairs& alpha) {
    const Pairs low = (pairs & 0xFF) * alpha;
    const Pairs high = (pairs >> 8) * alpha;
    pairs = ((low + (low >> 8) + 0x80) >> 8) | ((high + (high >> 8) + 0x80) & 0xFF00);
}

/// Premultiplied pixels laid over others, as Qt lays them.
void layOver(Pairs& beneath, const Pairs& pixels) {
    const Pairs alphas = pixels >> 8;
    fade(beneath, 0xFF - __builtin_shufflevector(alphas, alphas, 1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11, 13, 13,
                                                 15, 15));
    beneath += pixels;
}

/// Mixes `width` pixels of `upper` with those of `lower`, all with `weight`.
OBLANTO_WIDEST_VECTORS
void mixDown(const QRgb* upper, const QRgb* lower, quint16 weight, QRgb* into, int width) {
    const Pairs weights = Pairs{} + weight;
    Pairs pixels;
    Pairs others;
    int x = 0;
    for (; x + kWidePixels <= width; x += kWidePixels) {
        load(pixels, upper + x);
        load(others, lower + x);
        mix(pixels, others, weights);
        std::memcpy(into + x, &pixels, sizeof pixels);
    }
    if (x < width) {
        loadPart(pixels, upper + x, width - x);
        loadPart(others, lower + x, width - x);
        mix(pixels, others, weights);
        std::memcpy(into + x, &pixels, (width - x) * sizeof(QRgb));
    }
}

/// Lays `width` pixels, each mixed from `first` and `second` with its weight, given for both of its pairs,
/// and faded to `alpha` of 255, over those of `onto`. `first`, `second` and `weights` go on for a vector
/// beyond.
OBLANTO_WIDEST_VECTORS
void mixAcrossOnto(const QRgb* first, const QRgb* second, const quint16* weights, quint16 alpha, QRgb* onto,
                   int width) {
    const Pairs alphas = Pairs{} + alpha;
    Pairs pixels;
    Pairs others;
    Pairs weight;
    Pairs beneath;
    const auto mixAt = [&](int x) {
        load(pixels, first + x);
        load(others, second + x);
        std::memcpy(&weight, weights + 2 * x, sizeof weight);
        mix(pixels, others, weight);
        if (alpha != 0xFF) {
            fade(pixels, alphas);
        }
    };
    int x = 0;
    for (; x + kWidePixels <= width; x += kWidePixels) {
        mixAt(x);
        load(beneath, onto + x);
        layOver(beneath, pixels);
        std::memcpy(onto + x, &beneath, sizeof beneath);
    }
    if (x < width) {
        mixAt(x);
        loadPart(beneath, onto + x, width - x);
        layOver(beneath, pixels);
        std::memcpy(onto + x, &beneath, (width - x) * sizeof(QRgb));
    }
}

/// A stretched pixel mixes its neighbours, so a tile is transparent only if this many pixels beyond it are.
constexpr int kShownMargin = 2;
/// What a stretched image shows is found in tiles of this many of its pixels each way: two pairs of rows.
constexpr int kShownTile = 2 * kShownMargin;

}  // namespace

QImage halved(const QImage& image) {
    QImage half((image.width() + 1) / 2, (image.height() + 1) / 2, image.format());
    const auto rowAt = [&](int y) {
        return y < image.height()
                   ? std::span(reinterpret_cast<const quint32*>(image.constScanLine(y)), image.width())
                   : std::span<const quint32>();
    };
    // Taken here, as the image's own accessors are not for several threads at once.
    uchar* const rows = half.bits();
    const qsizetype rowLength = half.bytesPerLine();
    const int leastRows = kLeastBytesAtOnce / std::max(static_cast<int>(rowLength), 1);
    inParallel(half.height(), leastRows, [&](int from, int to) {
        std::vector<Pixels> line(half.width() / kPixelsAtOnce + 1);
        for (int y = from; y < to; ++y) {
            const auto columnsAt = [upper = rowAt(2 * y), lower = rowAt(2 * y + 1)](std::size_t x) {
                return meanOf(pixelsAt(upper, x), pixelsAt(lower, x), true);
            };
            for (std::size_t i = 0; i < line.size(); ++i) {
                const Pixels left = columnsAt(2 * i * kPixelsAtOnce);
                const Pixels right = columnsAt((2 * i + 1) * kPixelsAtOnce);
                line[i] = meanOf(__builtin_shufflevector(left, right, 0, 2, 4, 6),
                                 __builtin_shufflevector(left, right, 1, 3, 5, 7), false);
            }
            std::memcpy(rows + y * rowLength, line.data(), rowLength);
        }
    });
    return half;
}

QImage boxBlurred(const QImage& image, QSizeF box, int room) {
    const QRect padded = image.rect().adjusted(-room, -room, room, room);
    const auto down = weightsOf(box.height());
    const auto across = weightsOf(box.width());
    // A box of a pixel or less each way covers each pixel alone, as a blur that has just begun to grow does
    // for several frames.
    if (down.size() == 1 && across.size() == 1) {
        return image.copy(padded);
    }
    const int depth = image.depth() / 8;
    const int length = padded.width() * depth;
    if (length < kLanes) {
        // Too narrow to mix a vector at a time, so blurred wider: the clear pixels to its right add nothing.
        const QRect wider(padded.topLeft(), QSize((kLanes + depth - 1) / depth, padded.height()));
        return boxBlurred(image.copy(wider), box, 0).copy(QRect(QPoint(), padded.size()));
    }
    const int imageLength = image.width() * depth;
    if (imageLength < kLanes) {
        return boxBlurred(image.copy(padded), box, 0);
    }

    // Each row is mixed from its neighbours into a padded line, and that from shifted views of itself. The
    // room stays clear in the line, as it would in a padded copy of the image.
    QImage blurred(padded.size(), image.format());
    // Taken here, as the image's own accessors are not for several threads at once.
    uchar* const rows = blurred.bits();
    const qsizetype rowLength = blurred.bytesPerLine();
    const auto blurRows = [&](int from, int to) {
        std::vector<uchar> line(length + across.size() * depth);
        std::vector<Tap> acrossTaps;
        for (std::size_t i = 0; i < across.size(); ++i) {
            acrossTaps.push_back({&line[i * depth], Words{} + across[i]});
        }
        uchar* const mixedDown = &line[(across.size() / 2 + room) * depth];
        std::vector<Tap> downTaps;
        for (int y = from; y < to; ++y) {
            downTaps.clear();
            int row = y - room - static_cast<int>(down.size() / 2);
            for (const quint16 weight : down) {
                if (row >= 0 && row < image.height()) {
                    downTaps.push_back({image.constScanLine(row), Words{} + weight});
                }
                ++row;
            }
            mix(downTaps, mixedDown, imageLength);
            mix(acrossTaps, rows + y * rowLength, length);
        }
    };
    inParallel(blurred.height(), kLeastBytesAtOnce / length, blurRows);
    return blurred;
}

void stretchOnto(const QImage& image, int scale, QPoint corner, QImage& target, const QRegion& region,
                 double opacity) {
    const QRegion area = region & QRect(corner, image.size() * scale) & target.rect();
    if (area.isEmpty()) {
        return;
    }
    const QRect bounds = area.boundingRect();
    const int width = bounds.width();
    // Each pixel mixes two rows of the image down, then the two columns of that across, as Qt mixes them.
    // Across, each column mixes two neighbouring pixels with a weight of its own, the same in every line, and
    // takes its second pixel where the column `scale` to its right takes its first. So the rows are repeated
    // as the columns take their first pixels, once for all the lines that mix them; mixed down, a line of
    // those holds both pixels for every column.
    const int repeats = width + scale;
    std::vector<int> firsts(repeats);
    std::vector<quint16> weights(2 * std::size_t(width + kWidePixels));
    for (int x = 0; x < repeats; ++x) {
        const Sample sample = sampleOf(bounds.left() - corner.x() + x, scale);
        firsts[x] = std::clamp(sample.first, 0, image.width() - 1);
        if (x < width) {
            weights[2 * x] = weights[2 * x + 1] = sample.weight;
        }
    }
    const int stride = repeats + kWidePixels;
    const auto repeatRow = [&](int row, QRgb* into) {
        const auto* pixels =
            reinterpret_cast<const QRgb*>(image.constScanLine(std::clamp(row, 0, image.height() - 1)));
        for (int x = 0; x < repeats; ++x) {
            into[x] = pixels[firsts[x]];
        }
    };
    std::vector<QRgb> down(stride);
    // As Qt fades a picture, for the same pixels.
    const auto alpha =
        static_cast<quint16>(0xFF * static_cast<int>(std::clamp(opacity, 0.0, 1.0) * 256) >> 8);

    // A band of lines at a time, so that the rows that they mix down from stay in the cache. Each row is
    // repeated once: a band keeps those that it shares with the one before it.
    std::vector<QRgb> rows;
    int rowsTop = 0;
    int rowCount = 0;
    for (int firstLine = bounds.top(); firstLine <= bounds.bottom(); firstLine += kLinesAtOnce) {
        const int lastLine = std::min(firstLine + kLinesAtOnce - 1, bounds.bottom());
        const int top = sampleOf(firstLine - corner.y(), scale).first;
        const int count = sampleOf(lastLine - corner.y(), scale).first + 2 - top;
        const int kept = std::clamp(rowsTop + rowCount - top, 0, rowCount);
        if (kept > 0) {
            std::memmove(rows.data(), rows.data() + std::size_t(rowCount - kept) * stride,
                         std::size_t(kept) * stride * sizeof(QRgb));
        }
        rows.resize(std::size_t(count) * stride);
        for (int row = kept; row < count; ++row) {
            repeatRow(top + row, &rows[std::size_t(row) * stride]);
        }
        rowsTop = top;
        rowCount = count;
        // The region's rects lie in bands of the same lines; those of a line share its mix down.
        for (auto rect = area.begin(); rect != area.end();) {
            auto end = rect;
            while (end != area.end() && end->top() == rect->top()) {
                ++end;
            }
            for (int y = std::max(rect->top(), firstLine); y <= std::min(rect->bottom(), lastLine); ++y) {
                const Sample sample = sampleOf(y - corner.y(), scale);
                const QRgb* upper = &rows[std::size_t(sample.first - top) * stride];
                mixDown(upper, upper + stride, sample.weight, down.data(), repeats);
                auto* const line = reinterpret_cast<QRgb*>(target.scanLine(y));
                for (auto each = rect; each != end; ++each) {
                    const int from = each->left() - bounds.left();
                    mixAcrossOnto(&down[from], &down[from + scale], &weights[2 * std::size_t(from)], alpha,
                                  line + each->left(), each->width());
                }
            }
            rect = end;
        }
    }
}

QRegion shownWhenStretched(const QImage& image, QPoint corner, int scale) {
    const int width = image.width();
    const int columns = (width + kShownTile - 1) / kShownTile;
    const int quads = (width + kPixelsAtOnce - 1) / kPixelsAtOnce;
    // The alpha of each column of a pair of rows, as bits of one or both pixels, four columns at a time.
    const auto alphaOfPair = [&](int pair, std::vector<Pixels>& alphas) {
        alphas.assign(quads, Pixels{});
        for (int y = std::max(pair * kShownMargin, 0);
             y < std::min((pair + 1) * kShownMargin, image.height()); ++y) {
            const uchar* row = image.constScanLine(y);
            const int whole = width / kPixelsAtOnce;
            for (int quad = 0; quad < whole; ++quad) {
                Pixels pixels;
                std::memcpy(&pixels, row + quad * sizeof(Pixels), sizeof(Pixels));
                alphas[quad] |= pixels & 0xff000000;
            }
            for (int x = whole * kPixelsAtOnce; x < width; ++x) {
                alphas[whole][x % kPixelsAtOnce] |= reinterpret_cast<const QRgb*>(row)[x] & 0xff000000;
            }
        }
    };
    // A band of tiles with its margins above and below is four pairs of rows, of which each band shares two
    // with the one before it.
    std::array<std::vector<Pixels>, 4> pairs;
    alphaOfPair(-1, pairs[0]);
    alphaOfPair(0, pairs[1]);
    std::vector<Pixels> band(quads);
    const std::span alphas(reinterpret_cast<const QRgb*>(band.data()), width);
    const auto shows = [&](int column) {
        const auto from = alphas.begin() + std::max(column * kShownTile - kShownMargin, 0);
        const auto to = alphas.begin() + std::min((column + 1) * kShownTile + kShownMargin, width);
        return std::any_of(from, to, [](QRgb alpha) { return alpha != 0; });
    };
    QList<QRect> rects;
    // Where the last band of rects starts among them.
    qsizetype previousBand = 0;
    for (int top = 0; top < image.height(); top += kShownTile) {
        const int bottom = std::min(top + kShownTile, image.height());
        const int firstPair = top / kShownMargin;
        alphaOfPair(firstPair + 1, pairs[2]);
        alphaOfPair(firstPair + 2, pairs[3]);
        for (int quad = 0; quad < quads; ++quad) {
            band[quad] = pairs[0][quad] | pairs[1][quad] | pairs[2][quad] | pairs[3][quad];
        }
        std::swap(pairs[0], pairs[2]);
        std::swap(pairs[1], pairs[3]);
        const qsizetype bandStart = rects.size();
        for (int column = 0; column < columns;) {
            const int start = column;
            while (column < columns && shows(column)) {
                ++column;
            }
            if (column > start) {
                const QPoint end(std::min(column * kShownTile, width), bottom);
                rects.append(QRect(corner + QPoint(start * kShownTile, top) * scale,
                                   corner + end * scale - QPoint(1, 1)));
            } else {
                ++column;
            }
        }
        // A band that shows the same columns as the one before it lengthens that one, so that a screen that
        // is clear nowhere clips its stretch to a single rect.
        const auto columnsOf = [](const QRect& rect) { return std::pair(rect.left(), rect.right()); };
        if (bandStart > previousBand &&
            std::ranges::equal(rects.begin() + previousBand, rects.begin() + bandStart,
                               rects.begin() + bandStart, rects.end(), {}, columnsOf, columnsOf)) {
            for (auto rect = rects.begin() + previousBand; rect != rects.begin() + bandStart; ++rect) {
                rect->setBottom(rects.back().bottom());
            }
            rects.resize(bandStart);
        } else {
            previousBand = bandStart;
        }
    }
    // In bands from the top, and from the left within them, as a region keeps its rects.
    QRegion shown;
    shown.setRects(rects.constData(), static_cast<int>(rects.size()));
    return shown;
}

}  // namespace oblanto
