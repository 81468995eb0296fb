/*
 * Breaks paragraphs into lines once, in the constructor, then looks for the smallest number of
 * rows with which they fit the wanted columns. flow() stores a column and a row in each line, and
 * draw() turns these into positions, so drawing changes nothing. There must be at least one
 * paragraph, because the drop cap is taken from the first.
 */
#include "publisher/magazine/columns.h"

#include <QFontMetricsF>

namespace oblanto::publisher {
namespace {

constexpr int kDropCapLines = 3;
constexpr qreal kDropCapSize = 3.65;  ///< In leadings.
constexpr int kLinesAfterHeading = 2;

}  // namespace

Columns::Columns(const std::vector<Paragraph>& paragraphs, const Style& style, const QColor& accent,
                 qreal width, int count)
    : style_(style),
      columnWidth_((width - (count - 1) * kGutter) / count),
      initial_(paragraphs.front().text.left(1)),
      initialStyle_{Face::serifBold, qRound(style.leading * kDropCapSize), style.leading, accent} {
    const Style heading{Face::sansBold, style.size - 1, style.leading, accent};
    const Paragraph* previous = nullptr;
    for (const Paragraph& paragraph : paragraphs) {
        if (!previous) {
            // The initial is drawn on its own, so the first lines leave room for its width and a
            // third of the text size.
            const qreal indent =
                QFontMetricsF(initialStyle_.font()).horizontalAdvance(initial_) + style.size / 3.0;
            add({paragraph.text.mid(1), style, columnWidth_, indent, kDropCapLines}, false);
        } else if (paragraph.isHeading) {
            add({paragraph.text, heading, columnWidth_}, true);
        } else {
            add({paragraph.text, style, columnWidth_, previous->isHeading ? 0.0 : style.size}, false);
        }
        // Keeps the initial, which the first block leaves out.
        text_ += paragraph.text + ' ';
        previous = &paragraph;
    }
    // No fewer rows can do, but a remainder or the gaps at headings may need more: 41 lines in 2
    // columns start at 20 rows, spill into a third column, and fit with 21.
    rows_ = static_cast<int>(lines_.size()) / count;
    while (flow() > count) {
        ++rows_;
    }
}

void Columns::add(const TextBlock& block, bool isHeading) {
    for (int index = 0; index < block.lineCount(); ++index) {
        lines_.push_back({block, index, isHeading});
    }
}

int Columns::flow() {
    int column = 0;
    int row = 0;
    for (Line& line : lines_) {
        // An empty row sets a heading off from the text above, but not at the top of a column.
        if (line.isHeading && row > 0) {
            ++row;
        }
        // A heading needs two more rows below it. Of 20 rows, it may stand on row 17 at the
        // latest, with 18 and 19 for text; on row 18 it moves to the next column.
        if (row + (line.isHeading ? kLinesAfterHeading : 0) >= rows_) {
            ++column;
            row = 0;
        }
        line.column = column;
        line.row = row++;
    }
    return column + 1;
}

void Columns::draw(QPainter& painter, QPointF topLeft) const {
    // The initial has the leading of the text, so two leadings further down it stands on the third
    // row, beside the last indented line.
    TextBlock(initial_, initialStyle_, columnWidth_)
        .draw(painter, topLeft + QPointF(0, (kDropCapLines - 1) * style_.leading));
    for (const Line& line : lines_) {
        line.block.drawLine(
            painter, line.index,
            topLeft + QPointF(line.column * (columnWidth_ + kGutter), line.row * style_.leading));
    }
}

}  // namespace oblanto::publisher
