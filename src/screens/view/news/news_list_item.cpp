/*
 * Shows one news item as a title, a date line and a description on a translucent rounded box, and
 * dispatches the item when it is tapped. The width comes from outside: draw passes it on to the
 * lines, reads back the height they need and sizes the box around them. The background is painted
 * after the box has rendered, and so takes the box's new bounds.
 */
#include "screens/view/news/news_list_item.h"

#include "foundation/utils/date_utils.h"
#include "foundation/utils/string_utils.h"
#include "screens/view/components/tap_watcher.h"
#include "toolkit/components/containers/builders.h"
#include "toolkit/components/label.h"

namespace oblanto {
namespace {

constexpr TapRule kTap{.slack = 2_mm, .slackIncluded = false, .timeLimit = 500ms};
constexpr Length kMargin = 2_mm;
constexpr Length kCornerSize = 6_mm;
constexpr double kBoxOpacity = 0.6;

// Without a date this is an empty text, and its label still takes its place in the column.
QString dateLineOf(const std::optional<QDateTime>& date) {
    return date ? StringUtils::format("{0} kl: {1}", DateUtils::formatShortDateString(date),
                                      DateUtils::formatShortTimeString(date))
                : QString();
}

std::shared_ptr<VContainer> linesOf(const NewsItem& item) {
    const LayoutDefinition gapAbove{.left = 0, .top = kMargin, .right = 0};
    const LayoutDefinition gapBelow{.left = 0, .right = 0, .bottom = kMargin};
    return columnOf(
        {{std::make_shared<Label>(item.title, LabelFormat::boxedHeading()), gapAbove},
         {std::make_shared<Label>(dateLineOf(item.publishDate), LabelFormat::boxedPreamble()), gapBelow},
         {std::make_shared<HtmlLabel>(item.description, LabelFormat::boxedPreamble()), gapBelow}});
}

}  // namespace

// The lines are built from data_, as the parameter has been moved from by then. So data_ has to
// stay declared before lines_, and lines_ before box_.
NewsListItem::NewsListItem(NewsItem data, std::shared_ptr<Selection> selection)
    : data_(std::move(data)),
      selection_(std::move(selection)),
      lines_(linesOf(data_)),
      box_(addChild(boxOf(lines_, LayoutDefinition::all(kMargin)))) {
    box_->postRender().add(lifetime_, [](Drawing& surface, DisplayObject& box) {
        // Without the clearing, each render would add another translucent layer and darken the
        // box.
        surface.clear();
        surface.fillRoundRect(box.bounds(), Units::mmToPx(kCornerSize), colorOf(0x000000, kBoxOpacity));
    });
    watchTaps(*this, lifetime_, kTap, [this] { selection_->dispatch(data_); });
}

void NewsListItem::draw(bool /*force*/) {
    const int margins = 2 * Units::mmToPx(kMargin);
    const int cellWidth = static_cast<int>(width());
    lines_->setWidth(cellWidth - margins);
    lines_->draw();
    // Left to itself, the box would keep the height that its lines needed in a narrower cell.
    box_->setSize(cellWidth, static_cast<int>(lines_->height()) + margins);
    box_->draw();
    pending().reset();
}

void NewsListItem::dispose() {
    Component::dispose();
    box_->dispose();
}

}  // namespace oblanto
