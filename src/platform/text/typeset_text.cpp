#include "platform/text/typeset_text.h"

#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/text/fonts.h"

namespace oblanto {

namespace {

/// Wider than any line, and well inside Qt's fixed-point range.
constexpr double kUnboundedWidth = 1 << 22;

Qt::Alignment alignmentOf(TextAlign align) {
    switch (align) {
        case TextAlign::Center: return Qt::AlignHCenter;
        case TextAlign::Right: return Qt::AlignRight;
        case TextAlign::Justify: return Qt::AlignJustify;
        case TextAlign::Left: break;
    }
    return Qt::AlignLeft;
}

QList<QTextLayout::FormatRange> formatRangesOf(const StyledText& text) {
    QList<QTextLayout::FormatRange> ranges;
    for (const StyledText::Span& span : text.spans) {
        QTextCharFormat format;
        format.setFontWeight(span.style.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(span.style.italic);
        ranges.append({span.start, span.length, format});
    }
    return ranges;
}

/// Puts the lines one below the other, on whole pixels, and returns the size that they fill.
QSizeF breakLines(QTextLayout& layout, double width) {
    QSizeF size(0, 0);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, size.height()});
        size = {std::max(size.width(), std::ceil(line.naturalTextWidth())),
                size.height() + std::ceil(line.height())};
    }
    layout.endLayout();
    return size;
}

/// Qt paints a glyph run's own underline far from the run, so the field draws it.
QRectF underlineOf(const QGlyphRun& glyphs, const QTextLine& line) {
    const QRawFont font = glyphs.rawFont();
    const double top = std::round(line.y() + line.ascent()) + std::ceil(font.underlinePosition());
    return {glyphs.boundingRect().x(), top, glyphs.boundingRect().width(),
            std::max(std::round(font.lineThickness()), 1.0)};
}

}  // namespace

TypesetText::TypesetText(const StyledText& text, const TextFormat& format, const Options& options) {
    QFont font = fontOf(format);
    font.setHintingPreference(options.fitToPixels ? QFont::PreferFullHinting : QFont::PreferVerticalHinting);
    QTextOption option(alignmentOf(format.align));
    option.setWrapMode(options.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);

    QTextLayout layout(QString(text.text).replace('\n', QChar::LineSeparator), font);
    layout.setCacheEnabled(true);
    layout.setTextOption(option);
    layout.setFormats(formatRangesOf(text));
    size_ = breakLines(layout, options.width.value_or(kUnboundedWidth));
    if (!options.width && format.align != TextAlign::Left) {
        breakLines(layout, size_.width());
    }
    numLines_ = layout.lineCount();

    const QRgb color = format.color.value_or(TextFormat::kDefaultColor);
    for (const StyledText::Span& span : text.spans) {
        const int last = layout.lineForTextPosition(span.start + span.length - 1).lineNumber();
        for (int line = layout.lineForTextPosition(span.start).lineNumber(); line <= last; ++line) {
            for (const QGlyphRun& glyphs : layout.lineAt(line).glyphRuns(span.start, span.length)) {
                runs_.push_back({glyphs, QColor(span.style.color.value_or(color)), span.link,
                                 span.style.underline ? underlineOf(glyphs, layout.lineAt(line)) : QRectF()});
            }
        }
    }
}

QString TypesetText::linkAt(QPointF point) const {
    const auto found = std::ranges::find_if(runs_, [&](const Run& run) {
        return !run.link.isEmpty() && run.glyphs.boundingRect().contains(point);
    });
    return found == runs_.end() ? QString() : found->link;
}

void TypesetText::paint(QPainter& painter, double opacity) const {
    // Through a translucent painter, the raster engine would blend each glyph span by span, handing the spans
    // out to its threads: many times slower than its path for glyphs, which needs an opaque painter. The
    // painter's opacity and `opacity` go into the colours instead, in 256ths, as the painter takes its own:
    // at the quarters the pixels come out as through a translucent painter, and at other shares no channel is
    // more than one off.
    const double painterOpacity = painter.opacity();
    const int share = qRound(std::clamp(opacity * painterOpacity, 0.0, 1.0) * 256);
    painter.setOpacity(1);
    for (const Run& run : runs_) {
        QRgba64 rgba = run.color.rgba64();
        rgba.setAlpha(static_cast<quint16>(rgba.alpha() * share >> 8));
        const QColor color = QColor::fromRgba64(rgba);
        painter.setPen(color);
        painter.drawGlyphRun({}, run.glyphs);
        if (!run.underline.isEmpty()) {
            painter.fillRect(run.underline, color);
        }
    }
    painter.setOpacity(painterOpacity);
}

}  // namespace oblanto
