/*
 * Builds label formats by value: the constructor sets the font and letter spacing, and `formatOf`
 * adds colour and size. Both are read at the time of the call, so a format already handed out does
 * not follow a later change of configuration.
 */
#include "toolkit/text/label_format.h"

#include "core/app/app_config.h"
#include "toolkit/text/myriad_web_pro.h"

namespace oblanto {

namespace {

constexpr Length kLetterSpacing = 0.28_mm;

// The pointer to member picks the colour setting, so the five factories can share this code.
LabelFormat formatOf(quint32 AppConfig::*color, const Interval& size) {
    LabelFormat format;
    format.color = AppConfig::current().*color;
    format.size = size.pixels();
    return format;
}

}  // namespace

LabelFormat::LabelFormat() {
    font = MyriadWebPro::font;
    letterSpacing = Units::mmToPx(kLetterSpacing);
}

LabelFormat LabelFormat::normal() {
    return formatOf(&AppConfig::textColorNormal, interval);
}

LabelFormat LabelFormat::normalHeading() {
    return formatOf(&AppConfig::textColorNormalHeading, headingInterval);
}

LabelFormat LabelFormat::boxed() {
    return formatOf(&AppConfig::textColorBoxed, interval);
}

LabelFormat LabelFormat::boxedHeading() {
    return formatOf(&AppConfig::textColorBoxedHeading, headingInterval);
}

LabelFormat LabelFormat::boxedPreamble() {
    return formatOf(&AppConfig::textColorBoxedPreamble, interval);
}

}  // namespace oblanto
