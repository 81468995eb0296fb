/*
 * Fills in the format of typed text; the pixel size is worked out when an object is constructed
 * and is not refreshed afterwards.
 */
#include "toolkit/text/text_input_format.h"

#include "platform/runtime/runtime.h"
#include "platform/text/fonts.h"

namespace oblanto {

namespace {
constexpr QRgb kColor = 0x333333;
}

const TextInputFormat& TextInputFormat::shared() {
    return runLocal<TextInputFormat>();
}

TextInputFormat::TextInputFormat()
    : TextFormat{
          .font = kDeviceSansFont, .size = interval.pixels(), .color = kColor, .align = TextAlign::Justify} {}

}  // namespace oblanto
