/*
 * Paints a page into an image at three pixels per unit and gathers its words and links on the way.
 * The search text follows the order of the write calls, not the places on the page. finish() must
 * come last, since it closes the painter.
 */
#include "publisher/magazine/sheet.h"

#include <QPainterPath>
#include <QRegularExpression>

#include "publisher/issues/jpeg.h"

namespace oblanto::publisher {
namespace {

constexpr int kPixelsPerUnit = 3;
constexpr QSize kThumbnailSize{316, 400};
constexpr int kFullQuality = 72;  // Its pixels are too small for the artefacts to show.
constexpr QMarginsF kLinkPadding{7, 5, 7, 5};

}  // namespace

Sheet::Sheet(int index)
    : index_(index), image_(kPage.size().toSize() * kPixelsPerUnit, QImage::Format_RGB32) {
    image_.fill(kPaper);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.scale(kPixelsPerUnit, kPixelsPerUnit);
    painter_.setClipRect(kPage);
}

void Sheet::rule(QPointF from, qreal width, const QColor& color, qreal thickness) {
    fill({from, QSizeF(width, thickness)}, color);
}

void Sheet::picture(const QRectF& frame, const Illustration& illustration, const View& view) {
    paintScene(painter_, frame, illustration, view);
}

void Sheet::medallion(const QRectF& frame, const Illustration& illustration, const View& view,
                      const QColor& ground) {
    picture(frame, illustration, view);
    QPainterPath corners;  // Painted over, because a clip path has jagged edges.
    // With the path's default odd-even rule the ellipse is a hole in the rectangle, so only the
    // corners are filled. The extra unit covers the picture's soft edge.
    corners.addRect(frame.adjusted(-1, -1, 1, 1));
    corners.addEllipse(frame);
    painter_.fillPath(corners, ground);
}

QRectF Sheet::write(const QString& text, const Style& style, QPointF topLeft, qreal width) {
    const TextBlock block(text, style, width);
    block.draw(painter_, topLeft);
    text_ += text + ' ';
    return block.bounds().translated(topLeft);
}

QRectF Sheet::writeAbove(const QString& text, const Style& style, QPointF bottomLeft, qreal width) {
    // The text is set once just to measure it: with its bottom at 930 and a height of 40 it starts
    // at 890.
    return write(text, style, bottomLeft - QPointF(0, TextBlock(text, style, width).height()), width);
}

void Sheet::write(const Columns& columns, QPointF topLeft) {
    columns.draw(painter_, topLeft);
    text_ += columns.text();
}

QRectF Sheet::writeLink(const QString& label, const QString& url, const Style& style, QPointF topLeft,
                        qreal width) {
    const QString spoken = QString(url).remove(QRegularExpression("^(https://www\\.|mailto:)"));
    const QRectF area = write((label + ' ' + spoken).trimmed(), style, topLeft, width);
    link(area + kLinkPadding, url);
    return area;
}

void Sheet::link(const QRectF& area, const QString& url) {
    // Kept in pixels of the full picture, so x 56 becomes 168.
    links_.push_back({url, painter_.transform().mapRect(area).toRect()});
}

Page Sheet::finish() {
    // The painter must let go of the image before it is scaled and encoded. The preview is half of
    // 2370 by 3000 pixels, and the thumbnail is made from the preview.
    painter_.end();
    const QImage preview = resampled(image_, image_.size() / 2);
    return {.size = image_.size(),
            .full = toJpeg(image_, kFullQuality),
            .preview = toJpeg(preview),
            .thumbnail = toJpeg(resampled(preview, kThumbnailSize)),
            .text = text_.simplified(),
            .links = links_};
}

}  // namespace oblanto::publisher
