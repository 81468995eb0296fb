/*
 * Turns styles into Qt fonts and breaks paragraphs into lines set on an even grid of leadings. A
 * TextBlock lays its text out once, when it is made, with every line placed as if it were the
 * first; drawing then shifts each line down to its own place. The fitting and balancing functions
 * measure with these same fonts, so the embedded fonts must be loaded before them.
 */
#include "publisher/magazine/typography.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>

namespace oblanto::publisher {

void loadFonts() {
    for (const QFileInfo& file : QDir(":/publisher/fonts").entryInfoList()) {
        QFontDatabase::addApplicationFont(file.filePath());
    }
}

QFont Style::font() const {
    const bool serif = face == Face::serif || face == Face::serifItalic || face == Face::serifBold;
    QFont font(serif ? "Vollkorn" : "Open Sans");
    font.setPixelSize(size);
    font.setItalic(face == Face::serifItalic);
    font.setBold(face == Face::serifBold || face == Face::sansBold || face == Face::capitals);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    if (face == Face::capitals) {
        font.setCapitalization(QFont::AllUppercase);
        font.setLetterSpacing(QFont::AbsoluteSpacing, size * 0.16);
    }
    return font;
}

// Text 400 wide in a width of 300 gives a scale of 0.98 * 300 / 400 = 0.735, so size 40 becomes
// 29, rounded down. The 2% kept back is slack, and the cap of 1.0 means that text is never
// enlarged.
Style Style::fitted(const QString& text, qreal width) const {
    const qreal scale = std::min(1.0, 0.98 * width / QFontMetricsF(font()).horizontalAdvance(text));
    return {face, static_cast<int>(size * scale), leading * scale, color, alignment};
}

TextBlock::TextBlock(const QString& text, const Style& style, qreal width, qreal indent, int indentedLines)
    : style_(style), layout_(std::make_shared<QTextLayout>(text, style.font())) {
    QTextOption option(style.alignment);
    option.setUseDesignMetrics(true);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        const qreal left = line.lineNumber() < indentedLines ? indent : 0;
        line.setLineWidth(width - left);
        // This puts the baseline at a fixed share of the leading, 15.96 for a leading of 21,
        // whatever the font's own ascent.
        line.setPosition({left, style.leading * kBaseline - line.ascent()});
    }
    layout_->endLayout();
}

QRectF TextBlock::bounds() const {
    QRectF bounds;
    for (int index = 0; index < lineCount(); ++index) {
        bounds |= layout_->lineAt(index).naturalTextRect();
    }
    // Only the horizontal extent comes from the lines, as they all lie at the same height in the
    // layout.
    return {bounds.left(), 0, bounds.width(), height()};
}

void TextBlock::draw(QPainter& painter, QPointF topLeft) const {
    for (int index = 0; index < lineCount(); ++index) {
        drawLine(painter, index, topLeft + QPointF(0, index * style_.leading));
    }
}

void TextBlock::drawLine(QPainter& painter, int index, QPointF topLeft) const {
    painter.setPen(style_.color);
    layout_->lineAt(index).draw(&painter, topLeft);
}

qreal balancedWidth(const QString& text, const Style& style, qreal width) {
    const int lines = TextBlock(text, style, width).lineCount();
    const qreal step = style.size / 2.0;
    const auto fits = [&](qreal narrower) {
        const TextBlock block(text, style, narrower);
        return block.lineCount() == lines && block.bounds().width() <= narrower;  // A long word sticks out.
    };
    // Narrows by half the font size at a time, and stops before a step that would add a line or
    // leave nothing.
    while (width > step && fits(width - step)) {
        width -= step;
    }
    return width;
}

}  // namespace oblanto::publisher
