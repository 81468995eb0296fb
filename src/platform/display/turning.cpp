#include "platform/display/turning.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace oblanto {
namespace {

/// Rows of the target are written this many at a time, across its whole width. Of each line of the source
/// they read as many pixels, a whole line of the cache, and into each of their own they write in order.
constexpr int kRowsAtOnce = 16;
constexpr int kBlock = 4;
/// In bytes: the turning step's pixels.
constexpr qsizetype kCacheLine = kTurningStep * qsizetype{sizeof(QRgb)};
/// A target smaller than this, such as a small phone's screen, stays in the cache, and is written through it.
constexpr qsizetype kLeastStreamedBytes = 4 << 20;

/// Four pixels, which the compiler keeps in one vector register wherever the processor has them.
using Pixels = std::uint32_t __attribute__((vector_size(kBlock * sizeof(std::uint32_t))));

[[nodiscard]] Pixels load(const QRgb* pixels) {
    Pixels loaded;
    std::memcpy(&loaded, pixels, sizeof loaded);
    return loaded;
}

void store(QRgb* pixels, const Pixels& stored) {
    std::memcpy(pixels, &stored, sizeof stored);
}

/// Writes past the cache where the processor can: the target is not read again here, and a large one would
/// only push out of the cache what is read, after the cache had fetched each line to write it. Needs
/// 16-byte alignment.
void stream(QRgb* pixels, const Pixels& stored) {
#if defined(__SSE2__)
    _mm_stream_si128(reinterpret_cast<__m128i*>(pixels), std::bit_cast<__m128i>(stored));
#else
    store(pixels, stored);
#endif
}

/// Where the target's pixels are found in the source: the first, and the step from one to the next along a
/// row and down a column of the target.
struct Walk {
    const QRgb* source;
    qsizetype stepX;
    qsizetype stepY;
    QRgb* target;
    qsizetype targetLine;
    QSize size;

    [[nodiscard]] QRgb at(int x, int y) const { return source[y * stepY + x * stepX]; }
    QRgb& to(int x, int y) const { return target[y * targetLine + x]; }
};

void writeOneByOne(const Walk& walk, int left, int right) {
    for (int y = 0; y < walk.size.height(); ++y) {
        for (int x = left; x < right; ++x) {
            walk.to(x, y) = walk.at(x, y);
        }
    }
}

/// Turned by a quarter, a row of the target is a column of the source, so the walk down a column steps
/// one pixel along a line of the source, forwards or `Back`. Each block of four by four is four lines of the
/// source, four pixels of each, read at once and transposed. The direction is fixed at compile time, since
/// the work for each pixel is so little that any choice made per block shows. `Streaming` writes past the
/// cache, and needs each block's rows to start on 16 bytes.
template <bool Back, bool Streaming>
void writeTransposed(const Walk& walk) {
    const auto [source, stepX, stepY, target, line, size] = walk;
    const auto put = Streaming ? stream : store;
    for (int top = 0; top < size.height(); top += kRowsAtOnce) {
        const int bottom = std::min(top + kRowsAtOnce, size.height());
        int y = top;
        for (; y + kBlock <= bottom; y += kBlock) {
            int x = 0;
            for (; x + kBlock <= size.width(); x += kBlock) {
                const QRgb* first = source + x * stepX + (Back ? -y - (kBlock - 1) : y);
                const Pixels a = load(first);
                const Pixels b = load(first + stepX);
                const Pixels c = load(first + 2 * stepX);
                const Pixels d = load(first + 3 * stepX);
                const Pixels ab01 = __builtin_shufflevector(a, b, 0, 4, 1, 5);
                const Pixels ab23 = __builtin_shufflevector(a, b, 2, 6, 3, 7);
                const Pixels cd01 = __builtin_shufflevector(c, d, 0, 4, 1, 5);
                const Pixels cd23 = __builtin_shufflevector(c, d, 2, 6, 3, 7);
                QRgb* out = target + y * line + x;
                put(out + (Back ? 3 : 0) * line, __builtin_shufflevector(ab01, cd01, 0, 1, 4, 5));
                put(out + (Back ? 2 : 1) * line, __builtin_shufflevector(ab01, cd01, 2, 3, 6, 7));
                put(out + (Back ? 1 : 2) * line, __builtin_shufflevector(ab23, cd23, 0, 1, 4, 5));
                put(out + (Back ? 0 : 3) * line, __builtin_shufflevector(ab23, cd23, 2, 3, 6, 7));
            }
            for (; x < size.width(); ++x) {
                for (int row = y; row < y + kBlock; ++row) {
                    walk.to(x, row) = walk.at(x, row);
                }
            }
        }
        for (; y < bottom; ++y) {
            for (int x = 0; x < size.width(); ++x) {
                walk.to(x, y) = walk.at(x, y);
            }
        }
    }
}

/// The columns from `left` up to `right` of the walk, as a walk of their own.
Walk columnsOf(const Walk& walk, int left, int right) {
    Walk columns = walk;
    columns.source += left * walk.stepX;
    columns.target += left;
    columns.size.setWidth(right - left);
    return columns;
}

template <bool Back>
void writeTransposed(const Walk& walk, const QImage& to) {
    // Only whole lines of the cache are written past it: part of one would have the memory read the rest.
    // Where the image's lines are whole lines of the cache, those of the rect lie in the same columns of
    // every row; the columns before and after them are written through the cache.
    if (to.sizeInBytes() < kLeastStreamedBytes || to.bytesPerLine() % kCacheLine != 0) {
        writeTransposed<Back, false>(walk);
        return;
    }
    const auto intoLine = (reinterpret_cast<std::uintptr_t>(walk.target) % kCacheLine) / sizeof(QRgb);
    const int first = std::min(static_cast<int>((kTurningStep - intoLine) % kTurningStep), walk.size.width());
    const int last = first + (walk.size.width() - first) / kTurningStep * kTurningStep;
    writeTransposed<Back, false>(columnsOf(walk, 0, first));
    writeTransposed<Back, true>(columnsOf(walk, first, last));
    writeTransposed<Back, false>(columnsOf(walk, last, walk.size.width()));
#if defined(__SSE2__)
    // What was written past the cache is in order with what follows, for whoever reads it next.
    _mm_sfence();
#endif
}

}  // namespace

void writeTurned(const QImage& from, const QTransform& toFrom, QImage& to, const QRect& rect) {
    const auto sourceOf = [&](QPoint pixel) {
        const QPointF centre = toFrom.map(QPointF(pixel) + QPointF(0.5, 0.5));
        return QPoint(static_cast<int>(std::floor(centre.x())), static_cast<int>(std::floor(centre.y())));
    };
    const qsizetype sourceLine = from.bytesPerLine() / qsizetype{sizeof(QRgb)};
    const QPoint origin = sourceOf(rect.topLeft());
    const QPoint alongX = sourceOf(rect.topLeft() + QPoint(1, 0)) - origin;
    const QPoint alongY = sourceOf(rect.topLeft() + QPoint(0, 1)) - origin;
    const qsizetype targetLine = to.bytesPerLine() / qsizetype{sizeof(QRgb)};
    const Walk walk{
        .source = reinterpret_cast<const QRgb*>(from.constBits()) + origin.y() * sourceLine + origin.x(),
        .stepX = alongX.y() * sourceLine + alongX.x(),
        .stepY = alongY.y() * sourceLine + alongY.x(),
        .target = reinterpret_cast<QRgb*>(to.bits()) + rect.top() * targetLine + rect.left(),
        .targetLine = targetLine,
        .size = rect.size()};
    if (walk.stepY == 1) {
        writeTransposed<false>(walk, to);
    } else if (walk.stepY == -1) {
        writeTransposed<true>(walk, to);
    } else {
        // Straight across, as a mirror or a half turn would be, which no window asks for.
        writeOneByOne(walk, 0, walk.size.width());
    }
}

}  // namespace oblanto
