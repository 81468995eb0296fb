#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QRectF>
#include <optional>
#include <vector>

#include "platform/text/styled_text.h"
#include "platform/text/text_format.h"

class QPainter;

namespace oblanto {

/// A text broken into lines and turned into positioned glyphs, so that painting it again, at any scale, does
/// no layout work. Its origin is the top left corner of its first line.
class TypesetText {
public:
    struct Options {
        /// The width within which the lines are aligned; without one, that of the longest line.
        std::optional<double> width;
        /// Whether lines break at that width.
        bool wrap = false;
        /// Whether glyphs take whole pixels across, rather than their designed widths.
        bool fitToPixels = false;
    };

    TypesetText(const StyledText& text, const TextFormat& format, const Options& options);

    /// The width of the longest line and the height of all lines, in whole pixels.
    [[nodiscard]] QSizeF size() const { return size_; }
    [[nodiscard]] int numLines() const { return numLines_; }

    /// The address of the link at `point`, or empty.
    [[nodiscard]] QString linkAt(QPointF point) const;

    /// Paints as through the painter's opacity times `opacity`, but applies that to the colours, since glyphs
    /// painted through a translucent painter take many times longer.
    void paint(QPainter& painter, double opacity = 1) const;

private:
    struct Run {
        QGlyphRun glyphs;
        QColor color;
        QString link;
        QRectF underline;
    };

    std::vector<Run> runs_;
    QSizeF size_{0, 0};
    int numLines_ = 0;
};

}  // namespace oblanto
