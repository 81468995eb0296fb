#include "toolkit/components/stage_text_input.h"

#include <cmath>
#include <utility>

#include "toolkit/components/layout/limit.h"
#include "toolkit/text/text_input_format.h"

namespace oblanto {
namespace {

/// A line is higher than its font's size, so only this share of the rest of the frame is spare.
constexpr double kSpareShare = 0.75;

}  // namespace

StageTextInput::StageTextInput(std::shared_ptr<Scale9GridResource> resource)
    : TextInputBase(std::move(resource), std::make_shared<NativeTextInput>(TextInputFormat::shared()),
                    {.left = 2_mm, .top = 2_mm, .right = 1_mm, .bottom = 1_mm}) {
    enterOn(field().keyUp());
}

void StageTextInput::dispose() {
    field().removeFromParent();
    TextInputBase::dispose();
}

void StageTextInput::placeFieldVertically() {
    const int top = halved(std::trunc((height() - TextInputFormat::interval.pixels()) * kSpareShare));
    field().setY(top);
    // It ends with the frame, so that it neither takes touches below it nor adds to a container's size.
    field().setHeight(height() - top);
}

}  // namespace oblanto
