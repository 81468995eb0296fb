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
