#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/symbol.h"

class QDomDocument;
class QPainter;
class QSvgRenderer;
class QTransform;

namespace oblanto {

/// The parsed file of one symbol, shared by all its showings. See docs/artwork.md.
class Artwork {
public:
    /// Parses the file on the first call in a run. Throws ArgumentError if there is none.
    [[nodiscard]] static std::shared_ptr<const Artwork> of(Symbol symbol);

    explicit Artwork(Symbol symbol);
    ~Artwork();

    [[nodiscard]] QRectF viewBox() const { return viewBox_; }
    [[nodiscard]] std::optional<QRectF> scale9Grid() const { return scale9Grid_; }
    [[nodiscard]] int frameCount() const { return frameCount_; }
    [[nodiscard]] const QStringList& childNames() const { return childNames_; }

    /// The bounds of a top-level group; absent if it is empty.
    [[nodiscard]] std::optional<QRectF> boundsOf(const QString& group) const;

    /// Whether painting the whole picture through `device` covers all of its place fully. Only a bitmap is
    /// known to, by its pixels: vectors blend the edges of shapes that meet inside a pixel with what lies
    /// beneath.
    [[nodiscard]] bool opaqueAt(const QTransform& device) const;

    /// Paints a top-level group or, for the empty name, the whole picture.
    void paint(QPainter& painter, const QString& group) const;

private:
    void readStructure(const QDomDocument& document);
    /// The size of the bitmap that painting through `device` draws; absent where it paints the vectors.
    [[nodiscard]] std::optional<QSize> bitmapSizeAt(const QTransform& device) const;
    void paintVectors(QPainter& painter, const QString& group) const;
    [[nodiscard]] QImage bitmapOf(const QString& group, QSize size) const;
    /// The group, or the whole picture, drawn to fill `size`, on transparency.
    [[nodiscard]] QImage rasterOf(const QString& group, QSize size) const;

    QString name_;
    std::unique_ptr<QSvgRenderer> svg_;
    QRectF viewBox_;
    std::optional<QRectF> scale9Grid_;
    int frameCount_ = 0;
    QStringList childNames_;
};

}  // namespace oblanto
