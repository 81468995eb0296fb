#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QTextLayout>
#include <memory>

namespace oblanto::publisher {

inline constexpr QColor kInk{0x22, 0x20, 0x1e};
inline constexpr QColor kGreyInk{0x6b, 0x66, 0x60};
inline constexpr QColor kPaper{0xff, 0xfd, 0xf8};

/// Makes the magazine's embedded fonts available. Needs a QGuiApplication.
void loadFonts();

enum class Face { serif, serifItalic, serifBold, sans, sansBold, capitals };

/// Sizes are in page units.
struct Style {
    Face face;
    int size;
    qreal leading;
    QColor color = kInk;
    Qt::Alignment alignment = Qt::AlignLeft;

    [[nodiscard]] QFont font() const;
    [[nodiscard]] Style in(const QColor& other) const { return {face, size, leading, other, alignment}; }
    [[nodiscard]] Style aligned(Qt::Alignment other) const { return {face, size, leading, color, other}; }
    /// Made smaller, if need be, until the text fits on one line.
    [[nodiscard]] Style fitted(const QString& text, qreal width) const;
};

inline constexpr Style kBodyStyle{Face::serif, 15, 21};
inline constexpr Style kLeadStyle{Face::serifItalic, 23, 31};
inline constexpr Style kLabelStyle{Face::capitals, 11, 18};
inline constexpr Style kSmallStyle{Face::sans, 12, 18, kGreyInk};

/// A paragraph broken into lines, which are drawn together or one by one.
class TextBlock {
public:
    /// The first `indentedLines` lines begin `indent` further in.
    TextBlock(const QString& text, const Style& style, qreal width, qreal indent = 0, int indentedLines = 1);

    [[nodiscard]] int lineCount() const { return layout_->lineCount(); }
    [[nodiscard]] qreal height() const { return lineCount() * style_.leading; }
    /// What the letters take up, relative to the block's top left corner.
    [[nodiscard]] QRectF bounds() const;

    void draw(QPainter& painter, QPointF topLeft) const;
    void drawLine(QPainter& painter, int index, QPointF topLeft) const;

    /// How far below the top of a line its baseline lies, as a share of the leading.
    static constexpr qreal kBaseline = 0.76;

private:
    Style style_;
    std::shared_ptr<QTextLayout> layout_;
};

/// The least width at which the text takes no more lines than at `width`, so that no word is left alone.
[[nodiscard]] qreal balancedWidth(const QString& text, const Style& style, qreal width);

}  // namespace oblanto::publisher
