#pragma once

#include <QImage>
#include <QPainter>
#include <vector>

#include "publisher/issues/issue.h"
#include "publisher/magazine/columns.h"
#include "publisher/magazine/scene_painter.h"
#include "publisher/magazine/typography.h"

namespace oblanto::publisher {

inline constexpr QRectF kPage{0, 0, 790, 1000};
inline constexpr QRectF kTypeArea{56, 60, 678, 870};

/// One page in the making, measured in the units of `kPage`. It keeps every word that is written on it, so
/// that the search text is the text on the page.
class Sheet {
public:
    explicit Sheet(int index);

    /// The page number that is printed. Even ones are left-hand pages.
    [[nodiscard]] int number() const { return index_ + 1; }
    [[nodiscard]] bool isLeft() const { return number() % 2 == 0; }

    void fill(const QRectF& area, const QColor& color) { painter_.fillRect(area, color); }
    void rule(QPointF from, qreal width, const QColor& color, qreal thickness = 1);
    void picture(const QRectF& frame, const Illustration& illustration, const View& view = {});
    /// A picture in a round frame on a plain ground.
    void medallion(const QRectF& frame, const Illustration& illustration, const View& view,
                   const QColor& ground);

    /// These return the area that the letters take up.
    QRectF write(const QString& text, const Style& style, QPointF topLeft, qreal width);
    QRectF writeAbove(const QString& text, const Style& style, QPointF bottomLeft, qreal width);
    void write(const Columns& columns, QPointF topLeft);

    /// Writes the address as one would say it, after `label`, and links it.
    QRectF writeLink(const QString& label, const QString& url, const Style& style, QPointF topLeft,
                     qreal width);
    void linkToPage(const QRectF& area, int index) { link(area, QString("page:%1").arg(index)); }

    /// Ends the painting and makes the three pictures.
    [[nodiscard]] Page finish();

private:
    void link(const QRectF& area, const QString& url);

    int index_;
    QImage image_;
    QPainter painter_;
    QString text_;
    std::vector<Link> links_;
};

}  // namespace oblanto::publisher
