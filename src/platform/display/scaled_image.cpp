#include "platform/display/scaled_image.h"

#include <QColorSpace>
#include <QPainter>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "platform/display/geometry.h"
#include "platform/runtime/frame_loop.h"

namespace oblanto {
namespace {

// Interpolation looks at two pixels on each axis, so down to half the size it leaves none out.
bool interpolatesCleanly(QSize source, QSize shown) {
    return source.width() >= shown.width() && source.width() <= 2 * shown.width() &&
           source.height() >= shown.height() && source.height() <= 2 * shown.height();
}

/// Copies `part` of `source` to the same place under the painter. Under a clip of several rects Qt copies
/// span by span across all of the part, even where the clip leaves only slivers of it, as it does beside the
/// pages of a spread; under each rect alone it copies just what shows. Opaque pixels that cover what lies
/// beneath come out the same either way. Under a path the rects would leave some of its pixels out.
///
/// Such pixels are laid down as a fill with the picture for its brush: that puts down exactly the pixels that
/// drawing the picture would, but Qt shares a large fill among its threads, and a drawn picture not.
void copy(QPainter& painter, const QImage& source, const QRect& part) {
    const bool covers = source.format() == QImage::Format_RGB32 && painter.opacity() == 1 &&
                        painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    if (!covers) {
        painter.drawImage(part.topLeft(), source, part);
        return;
    }
    painter.setBrushOrigin(0, 0);
    const QBrush brush(source);
    const bool inRects = painter.hasClipping() && !ClippedToPath::anywhere();
    const QRegion pieces = inRects ? painter.clipRegion() & part : QRegion(part);
    if (pieces.rectCount() <= 1) {
        painter.fillRect(part, brush);
        return;
    }
    for (const QRect& piece : pieces) {
        painter.save();
        painter.setClipRect(piece, Qt::IntersectClip);
        painter.fillRect(piece, brush);
        painter.restore();
    }
}

}  // namespace

thread_local int ClippedToPath::depth_ = 0;

QImage spacedImage(QSize size, QImage::Format format) {
    // A cache line: where a target's rows lie as far apart as the pixels need, the distance between a row and
    // the one it lands on moves on by a line from row to row. The rows do not start on lines for that, since
    // malloc aligns the buffer for any type, not to a line.
    constexpr qsizetype kSpacing = 64;
    constexpr qsizetype kBitsPerWord = 32;
    constexpr qsizetype kBytesPerWord = 4;
    const qsizetype bits = qsizetype(size.width()) * QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype line = (bits + kBitsPerWord - 1) / kBitsPerWord * kBytesPerWord + kSpacing;
    auto* data = static_cast<uchar*>(std::malloc(line * size.height()));
    if (data == nullptr) {
        throw std::bad_alloc();
    }
    return {data, size.width(), size.height(), line, format, [](void* pixels) { std::free(pixels); }, data};
}

QImage withSpacedRows(const QImage& image) {
    if (image.isNull()) {
        return image;
    }
    QImage spaced = spacedImage(image.size(), image.format());
    uchar* const data = spaced.bits();
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(data + y * spaced.bytesPerLine(), image.constScanLine(y), image.bytesPerLine());
    }
    spaced.setColorTable(image.colorTable());
    spaced.setColorSpace(image.colorSpace());
    spaced.setDevicePixelRatio(image.devicePixelRatio());
    return spaced;
}

std::array<QImage, 2> ScaledImage::take() {
    lastShownSize_ = {};
    decidedInFrame_ = -1;
    return {std::exchange(image_, {}), std::exchange(reduced_, {})};
}

bool ScaledImage::paint(QPainter& painter, const QRectF& area, bool smoothing, bool snapping) const {
    const QRectF part = area & image_.rect();
    if (part.isEmpty()) {
        return true;
    }
    const QTransform device = painter.transform();
    const QSize shownSize = pixelSizeOf(device.mapRect(QRectF(image_.rect())).size());
    const auto [source, roughly] =
        smoothing && isUpright(device) ? sourceFor(shownSize) : Source{image_, false};
    const QTransform toSource = QTransform::fromScale(static_cast<double>(source.width()) / image_.width(),
                                                      static_cast<double>(source.height()) / image_.height());
    const QRectF sourcePart = toSource.mapRect(part);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, device.isRotating());
    if (snapping && isUpright(device) && source.size() == shownSize) {
        painter.setTransform(translationBy(snapped(originOf(device))));
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        copy(painter, source, sourcePart.toAlignedRect());
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
        painter.drawImage(part, source, sourcePart);
    }
    painter.restore();
    return !roughly;
}

bool ScaledImage::resizingTo(QSize shownSize) const {
    // A first copy is made at the shown size in any case.
    if (reduced_.isNull()) {
        lastShownSize_ = shownSize;
        return false;
    }
    // Layers are made on other threads as well.
    const qint64 frame = FrameLoop::framesSoFar();
    if (shownSize != lastShownSize_ || frame != decidedInFrame_) {
        resizing_ = std::exchange(lastShownSize_, shownSize) != shownSize;
        decidedInFrame_ = frame;
    }
    return resizing_;
}

ScaledImage::Source ScaledImage::sourceFor(QSize shownSize) const {
    const bool resizing = resizingTo(shownSize);
    if (shownSize.width() >= image_.width() || shownSize.height() >= image_.height()) {
        return {image_, false};
    }
    if (reduced_.size() == shownSize) {
        return {reduced_, false};
    }
    // In a pinch the size is new with every frame, and a copy for each would be wasted.
    if (resizing && interpolatesCleanly(image_.size(), shownSize)) {
        return {image_, true};
    }
    if (!resizing || !interpolatesCleanly(reduced_.size(), shownSize)) {
        const QSize size = resizing ? (shownSize * 1.5).boundedTo(image_.size()) : shownSize;
        reduced_ = image_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // A copy of the shown size is moved about by copying its rows, which spaced rows speed up. Where
        // there is no room for them, the copy does as it is.
        if (!resizing && !reduced_.isNull()) {
            try {
                reduced_ = withSpacedRows(reduced_);
            } catch (const std::bad_alloc&) {
            }
        }
    }
    // Where there was no room for the copy, painting again at the next frame would most likely find none
    // either. A later painting tries again.
    if (reduced_.isNull()) {
        return {image_, resizing};
    }
    return {reduced_, reduced_.size() != shownSize};
}

}  // namespace oblanto
