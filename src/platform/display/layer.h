#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QTransform>
#include <functional>
#include <optional>
#include <vector>

#include "platform/display/filters.h"

class QPainter;

namespace oblanto {

/// An object's content as a bitmap, and what its filters make of that.
///
/// The content is kept while the object moves, fades or changes its filters. Wide blurs work on a reduced
/// copy of it, which is stretched when it is painted.
class Layer {
public:
    /// How the content lies on the device, less its position.
    struct View {
        QTransform transform;
        /// The part that is kept, after `transform`.
        QRect area;
        /// Device pixels to one unit of a filter.
        QSizeF filterScale;

        bool operator==(const View&) const = default;
    };

    /// The view of content that measures `content` in its own coordinates, which land on the device by
    /// `toDevice`, while its parent's land there by `parentToDevice`.
    [[nodiscard]] static View viewOf(const QRectF& content, const QTransform& toDevice,
                                     const QTransform& parentToDevice);

    /// To be called when the content has changed.
    void discard() {
        contents_.clear();
        sheets_.clear();
        picture_.reset();
    }

    /// Paints the content with the painter's transform, as far as it falls on the painter's device. `whole`
    /// is where all of the view's area lies on that device.
    using ContentPainter = std::function<void(QPainter&, QRect whole)>;

    /// To be called when the filters are gone. Content no larger than a blur works on, reduced for it or not,
    /// is small, and kept: the next filters of the same content, such as the blur under the next dialog, then
    /// need no painting of it.
    void keepSmall();

    /// Has the content painted, unless it is at hand for this view and these filters.
    void update(const View& view, const ColorTransform& tint, const Filters& filters,
                const ContentPainter& paintContent);

    /// The painter's coordinates are those of the view's area.
    void paint(QPainter& painter) const;

    /// Of a layer made from a picture alone (`Bitmap::layerOf`), that picture's `QImage::cacheKey`.
    [[nodiscard]] std::optional<qint64> picture() const { return picture_; }
    void setPicture(std::optional<qint64> picture) { picture_ = picture; }

private:
    /// One of the images that, back to front, make up the result.
    struct Sheet {
        QImage image;
        QRectF place;
        /// Where it can change what lies beneath it, if that is known to be less than its place.
        std::optional<QRegion> shown;
    };

    [[nodiscard]] QImage render(const ContentPainter& paintContent) const;
    static void paintSheet(QPainter& painter, const Sheet& sheet);
    void applyFilters();
    /// The content blurred, or its alpha alone, as a glow or a shadow needs no more.
    [[nodiscard]] Sheet blurred(QSizeF blur, bool alphaAlone = false);
    [[nodiscard]] Sheet halo(QSizeF blur, QColor color, double alpha, double strength);

    View view_;
    /// Content that is only shown blurred is kept no larger than the blur needs it: halved this many times.
    int halvings_ = 0;
    /// The content, then copies that are each half the size of the one before.
    std::vector<QImage> contents_;
    Filters filters_;
    std::vector<Sheet> sheets_;
    std::optional<qint64> picture_;
};

}  // namespace oblanto
