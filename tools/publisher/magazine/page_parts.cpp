/*
 * Draws the frame that the inner pages have in common, a ruled heading at the top and a folio at
 * the bottom, and mixes the pale ground some of them use.
 */
#include "publisher/magazine/page_parts.h"

namespace oblanto::publisher {

QColor tintOf(const Palette& palette) {
    return mix(kPaper, palette.far, 0.2);
}

void folio(Sheet& sheet, const Edition& edition, const QColor& color) {
    constexpr qreal kTop = 954;
    constexpr qreal kNumberWidth = 28;
    // The outer edge is on the left of a left page and on the right of a right one.
    const Qt::Alignment outer = sheet.isLeft() ? Qt::AlignLeft : Qt::AlignRight;
    sheet.write(QString::number(sheet.number()), {Face::sansBold, 12, 18, color, outer},
                {kTypeArea.left(), kTop}, kTypeArea.width());
    // Narrower by 28 on both sides, so the number has its room whichever edge is the outer one.
    sheet.write(edition.manuscript.words.name + " · " + edition.dateline(),
                {Face::capitals, 9, 18, color, outer}, {kTypeArea.left() + kNumberWidth, kTop},
                kTypeArea.width() - 2 * kNumberWidth);
}

qreal pageHead(Sheet& sheet, const QString& section, const QString& headline, const QColor& accent) {
    sheet.rule(kTypeArea.topLeft(), kTypeArea.width(), kInk, 3);
    const QRectF label =
        sheet.write(section, kLabelStyle.in(accent), kTypeArea.topLeft() + QPointF(0, 12), kTypeArea.width());
    // Fitted to the width first, so the returned height follows the size really used.
    const Style style = Style{Face::serifBold, 62, 74}.fitted(headline, kTypeArea.width());
    return sheet.write(headline, style, label.bottomLeft(), kTypeArea.width()).bottom() + 20;
}

}  // namespace oblanto::publisher
