#pragma once

#include <QPainter>
#include <vector>

#include "publisher/magazine/manuscript.h"
#include "publisher/magazine/typography.h"

namespace oblanto::publisher {

inline constexpr qreal kGutter = 22;

/// Running text in columns of equal height, on one baseline grid, beginning with a drop cap.
class Columns {
public:
    Columns(const std::vector<Paragraph>& paragraphs, const Style& style, const QColor& accent, qreal width,
            int count);

    [[nodiscard]] qreal height() const { return rows_ * style_.leading; }
    [[nodiscard]] const QString& text() const { return text_; }
    void draw(QPainter& painter, QPointF topLeft) const;

private:
    struct Line {
        TextBlock block;
        int index;
        bool isHeading;
        int column = 0;
        int row = 0;
    };

    void add(const TextBlock& block, bool isHeading);
    /// Flows the lines into columns of `rows_` rows, and returns how many columns that takes.
    int flow();

    Style style_;
    qreal columnWidth_;
    QString text_;
    QString initial_;
    Style initialStyle_;
    std::vector<Line> lines_;
    int rows_ = 0;
};

}  // namespace oblanto::publisher
