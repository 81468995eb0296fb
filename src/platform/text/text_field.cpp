/*
 * Keeps a text, its markup and its settings, and turns them into glyphs only when these are
 * needed. Setters that affect the layout drop the cached glyphs through resetTypesetting(), and
 * typeset() rebuilds them on the next request. Widths and heights are stored without the field's
 * scale, and taps are converted to local coordinates to find the link under them.
 */
#include "platform/text/text_field.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace oblanto {

namespace {

/// How far, as a share of the font size, an italic or an accent may reach out of its line.
constexpr double kOverhang = 0.25;

// Undoes the scale: 200 at a scale of -2 gives 100. Negative lengths count as 0. A scale of 0
// yields infinity or NaN, hence no result, and the callers keep their old size.
std::optional<double> unscaled(double length, double scale) {
    const double result = std::max(length, 0.0) / std::abs(scale);
    return std::isfinite(result) ? std::optional(result) : std::nullopt;
}

}  // namespace

TextField::TextField() {
    setTouchEnabled(true);
}

void TextField::setText(const QString& text) {
    // Otherwise a later setStyleSheet() would bring the old markup back.
    html_.reset();
    content_ = StyledText::fromPlain(text);
    resetTypesetting();
}

QString TextField::htmlText() const {
    // Escaping comes first, or the break tags would be escaped too.
    return html_ ? *html_ : text().toHtmlEscaped().replace('\n', "<br/>");
}

void TextField::setHtmlText(const QString& html) {
    html_ = html;
    content_ = StyledText::fromHtml(html, styleSheet_);
    resetTypesetting();
}

void TextField::setStyleSheet(StyleSheet styleSheet) {
    styleSheet_ = std::move(styleSheet);
    if (html_) {
        // The argument refers to the string inside html_, so setHtmlText() must not reset html_
        // before parsing.
        setHtmlText(*html_);
    }
}

void TextField::setWidth(double width) {
    change(boxWidth_, unscaled(width, scaleX()).value_or(boxWidth_));
}

void TextField::setHeight(double height) {
    // The height never affects line breaking, so the glyphs are kept.
    boxHeight_ = unscaled(height, scaleY()).value_or(boxHeight_);
    if (autoSize_ == TextFieldAutoSize::None) {
        contentChanged();
    }
}

Signal<const QString&>& TextField::link() {
    // Listens for taps from the first request on; the check keeps later calls from adding a
    // listener that would dispatch each tap again.
    if (!tap_.connected()) {
        tap_ = touchTap().add(lifetime_, [this](TouchEvent& event) { followLinkAt(event.stagePosition); });
    }
    return link_;
}

std::optional<QRectF> TextField::ownBounds() const {
    if (autoSize_ == TextFieldAutoSize::None) {
        return QRectF(0, 0, boxWidth_, boxHeight_);
    }
    return QRectF(0, 0, wordWrap_ ? boxWidth_ : textWidth(), textHeight());
}

std::optional<QRectF> TextField::ownPaintBounds() const {
    if (autoSize_ == TextFieldAutoSize::None) {
        return ownBounds();
    }
    // At size 12 the margin is 3 pixels. A fixed box needs none, since paintOwn() clips to it.
    const double margin = std::ceil(format_.size.value_or(TextFormat::kDefaultSize) * kOverhang);
    return ownBounds()->united({{0, 0}, typeset().size()}).adjusted(-margin, -margin, margin, margin);
}

void TextField::paintOwn(QPainter& painter) const {
    if (autoSize_ == TextFieldAutoSize::None) {
        painter.setClipRect(*ownBounds(), Qt::IntersectClip);
    }
    typeset().paint(painter);

    // A second coat darkens only the pixels that a glyph covers in part, unless the first one is translucent.
    if (antiAliasType_ == AntiAliasType::Advanced && thickness_ > 0 && painter.opacity() == 1) {
        // A thickness of 50 gives a coat of 0.25.
        typeset().paint(painter, std::min(thickness_ / kMaxThickness, 1.0));
    }
}

void TextField::resetTypesetting() {
    typeset_.reset();
    contentChanged();
}

const TypesetText& TextField::typeset() const {
    if (!typeset_) {
        StyledText shown = content_;
        if (!multiline_) {
            // Swapping one character for one keeps the spans' positions valid; working on a copy
            // keeps the breaks in text().
            shown.text.replace('\n', ' ');
        }
        const bool boxed = wordWrap_ || autoSize_ == TextFieldAutoSize::None;
        typeset_.emplace(shown, format_,
                         TypesetText::Options{.width = boxed ? std::optional(boxWidth_) : std::nullopt,
                                              .wrap = wordWrap_,
                                              .fitToPixels = antiAliasType_ == AntiAliasType::Normal});
    }
    return *typeset_;
}

void TextField::followLinkAt(QPointF stagePosition) {
    const QString scheme = "event:";
    const QString address = typeset().linkAt(globalToLocal(stagePosition));
    if (!address.isEmpty()) {
        link_.dispatch(address.startsWith(scheme) ? address.mid(scheme.size()) : address);
    }
}

}  // namespace oblanto
