/*
 * Builds a heading above two answer groups in a dark box. Either button stores its answer and
 * closes the dialog, and `sizeParts` sets the widths of the box and of both groups.
 */
#include "screens/view/dialogs/confirm_view_xovel.h"

#include <algorithm>

#include "core/app/resources.h"
#include "screens/view/components/dark_box.h"
#include "toolkit/components/button.h"

namespace oblanto {
namespace {

constexpr Length kMargin = 4_mm;
constexpr Length kGap = 2_mm;
constexpr Length kBoxWidth = 50_pct;
/// What the two answers need side by side; half of a phone's width is less.
constexpr Length kMinBoxWidth = 48_mm;

std::shared_ptr<Label> answerLabel(DictionaryKey key) {
    return oneLine(messageFor(key).toUpper(), LabelFormat::boxed());
}

}  // namespace

ConfirmViewXovel::ConfirmViewXovel() : headingLabel_(std::make_shared<Label>("", LabelFormat::boxed())) {
    const auto accept =
        buttonOf(symbols::ButtonAcceptGraphic, lifetime_, [this] { answer(ConfirmResponse::ACCEPTED); });
    const auto reject =
        buttonOf(symbols::ButtonRejectGraphic, lifetime_, [this] { answer(ConfirmResponse::REJECTED); });

    const auto yes = rowOf({{accept, {}}, {answerLabel(DictionaryKeys::yes), {.left = kGap}}});
    // Mirrors the other row, label before button, so that the two buttons stand at the outer
    // edges.
    const auto no = rowOf({{answerLabel(DictionaryKeys::no), {.right = kGap}}, {reject, {}}});
    no->setHeight(reject->height());
    buttonGroupLeft_ = boxOf(yes, {.left = 0});
    buttonGroupRight_ = boxOf(no, {.right = 0});

    const auto column =
        columnOf({{headingLabel_, LayoutDefinition::all(kMargin)},
                  {rowOf({buttonGroupLeft_, buttonGroupRight_}), {.top = 0, .bottom = kMargin}}});
    outerContainer_ = darkBoxOf(column, LayoutDefinition::sides(0));
    setItem(outerContainer_);
}

void ConfirmViewXovel::answer(int value) {
    // Stored before closing, so that whoever reads `response` as the dialog closes finds the
    // answer and not `kUnanswered`.
    response_.value = value;
    close();
}

void ConfirmViewXovel::sizeParts() {
    const int width = std::max(Units::defaultUnits().hTransform(kBoxWidth), Units::mmToPx(kMinBoxWidth));
    // The heading's side margins are taken off first. If half the width is 200 pixels, 48 mm is
    // 240 and 4 mm is 20, the box is 240 wide and each group (240 - 40) / 2 = 100.
    const int half = (width - 2 * Units::mmToPx(kMargin)) / 2;
    outerContainer_->setWidth(width);
    buttonGroupLeft_->setWidth(half);
    buttonGroupRight_->setWidth(half);
}

}  // namespace oblanto
