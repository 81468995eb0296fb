/*
 * Shows a message beside a close button in a dark box, and works the size of that box out from the
 * screen's width and the height of the text.
 */
#include "screens/view/dialogs/notice_view_xovel.h"

#include <algorithm>

#include "screens/view/components/dark_box.h"

namespace oblanto {
namespace {

constexpr Length kMargin = 2_mm;
constexpr Length kCloseSize = 6_mm;
constexpr Length kRowWidth = 70_pct;
constexpr Interval kMinRowWidth{46_mm, 80_mm};
constexpr Interval kMinRowHeight{15_mm, 25_mm};

}  // namespace

NoticeViewXovel::NoticeViewXovel()
    : label_(std::make_shared<Label>("", LabelFormat::boxed())),
      close_(buttonOf(symbols::ButtonCloseGraphic, lifetime_, [this] { close(); })),
      row_(rowOf({label_, close_}, LayoutDefinition::sides(kMargin))),
      outer_(darkBoxOf(row_, LayoutDefinition::all(kMargin))) {
    close_->setSize(kCloseSize);
    setItem(outer_);
}

void NoticeViewXovel::sizeParts() {
    const int margin = Units::mmToPx(kMargin);
    const int rowWidth = std::max(Units::defaultUnits().hTransform(kRowWidth), kMinRowWidth.pixels());
    // The width has to be set before the label's height is read below, because the wrapping of the
    // text decides that height.
    label_->setWidth(rowWidth - close_->width() - 4 * margin);
    // A long message on a narrow screen needs more than the usual height.
    const int rowHeight = std::max(kMinRowHeight.pixels(), qCeil(label_->height()));
    // A row of 300 by 60 with a margin of 8 makes a box of 316 by 76.
    outer_->setSize(rowWidth + 2 * margin, rowHeight + 2 * margin);
}

}  // namespace oblanto
