/*
 * Lays out a search hit in two columns and paints the box behind them. A new width drives it all:
 * draw splits the width, lets the subclass place its picture and places the texts, and the taller
 * column decides the box's height.
 */
#include "screens/view/search/hit_cell.h"

#include <algorithm>
#include <cmath>

#include "foundation/utils/date_utils.h"
#include "foundation/utils/string_utils.h"

namespace oblanto {
namespace {

/// Of the cell's width, margins included. The texts get the rest.
constexpr double kPictureShare = 0.3;
/// On either side of both columns.
constexpr Length kColumnMargin = 2_mm;
constexpr Length kCornerSize = 6_mm;

// The index is widened before one is added, so even the largest int cannot overflow. Index 0 reads
// as page 1.
QString captionOf(const SearchResultItem& hit) {
    return StringUtils::format("<b>SIDA {0} Nr {1}</b> / {2}", qint64{hit.pageIndex} + 1, hit.issue,
                               DateUtils::formatShortDateString(hit.publishDate));
}

}  // namespace

HitCell::HitCell(const SearchResultItem& hit, const Look& look)
    : look_(look),
      caption_(addChild(std::make_shared<HtmlLabel>(captionOf(hit), LabelFormat::boxedHeading()))),
      preview_(addChild(std::make_shared<HtmlLabel>(hit.previewText, LabelFormat::boxed()))) {
    // The base's version is called on purpose: this class's own may call showPicture, which is
    // still pure virtual during construction.
    Component::setVisible(false);
}

void HitCell::setVisible(bool visible) {
    // Without this, showing a visible cell again would restart its fade.
    if (visible == this->visible()) {
        return;
    }
    Component::setVisible(visible);
    showPicture(visible);
    if (visible) {
        Tween::fade(sharedOf(this), 0, 1, look_.fadeIn, look_.easing)->play();
    }
}

void HitCell::draw(bool /*force*/) {
    if (!pending().hasWidth()) {
        return;
    }
    const double width = pending().width();
    pending().reset();

    const Units& units = pending().units();
    const double margin = units.hTransform(kColumnMargin);
    const double padding = units.vTransform(look_.padding);
    // With a width of 400 and a margin of 8, the split is at 120: the picture gets 104, and the
    // texts start at 128 with 264.
    const double split = std::floor(width * kPictureShare);
    const double pictureHeight = placePicture({margin, padding}, split - 2 * margin);
    const double textHeight = placeTexts({split + margin, padding}, width - split - 2 * margin);

    const QRectF box(0, 0, width, std::ceil(std::max(pictureHeight, textHeight)) + 2 * padding);
    drawing().clear();
    drawing().fillRoundRect(box, units.hTransform(kCornerSize), colorOf(0x000000, look_.boxAlpha));
}

// Each label gets its width before its height is read, since the wrapping decides the height. The
// result leaves out the padding.
double HitCell::placeTexts(QPointF corner, double columnWidth) {
    caption_->setWidth(columnWidth);
    caption_->setPosition(corner);
    const double previewTop = caption_->height() + pending().units().vTransform(look_.gap);
    preview_->setWidth(columnWidth);
    preview_->setPosition(corner + QPointF(0, previewTop));
    return previewTop + preview_->height();
}

}  // namespace oblanto
