#include "platform/display/artwork.h"

#include <QCache>
#include <QDomDocument>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <map>

#include "platform/display/fill.h"
#include "platform/display/geometry.h"
#include "platform/display/stage.h"
#include "platform/runtime/error.h"
#include "platform/runtime/runtime.h"
#include "platform/text/fonts.h"

namespace oblanto {
namespace {

constexpr qint64 kCachedPixels = 12'000'000;
constexpr qint64 kLargestCachedBitmap = kCachedPixels * 2 / 3;
/// Small enough to be quick, and large enough that any detail of a picture of more than one colour shows.
constexpr QSize kProbeSize(64, 64);
/// Below this a picture is rasterised at once: a probe would save little.
constexpr qint64 kLeastProbedArea = 256 * 256;

struct ArtworkLibrary {
    std::map<std::string, std::shared_ptr<const Artwork>> files;
    QCache<QString, QImage> bitmaps{kCachedPixels};
};

/// The cheapest form in which to keep and paint `bitmap`: no alpha if none is needed, which also tells that
/// it hides what lies beneath, and one pixel if all are alike.
QImage compacted(QImage bitmap) {
    const std::span pixels(reinterpret_cast<const QRgb*>(bitmap.constBits()), areaOf(bitmap.size()));
    const bool alike =
        std::ranges::all_of(pixels, [first = pixels.front()](QRgb pixel) { return pixel == first; });
    if (std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; })) {
        bitmap.reinterpretAsFormat(QImage::Format_RGB32);
    }
    return alike ? bitmap.copy(0, 0, 1, 1) : bitmap;
}

}  // namespace

std::shared_ptr<const Artwork> Artwork::of(Symbol symbol) {
    auto& artwork = runLocal<ArtworkLibrary>().files[std::string(symbol.name)];
    if (!artwork) {
        artwork = std::make_shared<Artwork>(symbol);
    }
    return artwork;
}

Artwork::Artwork(Symbol symbol) : name_(QString::fromStdString(std::string(symbol.name))) {
    QFile file(":/assets/pictures/" + name_ + ".svg");
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QDomDocument document;
    if (!document.setContent(bytes)) {
        throw ArgumentError("There is no picture named " + name_);
    }
    loadEmbeddedFont();
    svg_ = std::make_unique<QSvgRenderer>(bytes);
    viewBox_ = svg_->viewBoxF();
    readStructure(document);
}

Artwork::~Artwork() = default;

void Artwork::readStructure(const QDomDocument& document) {
    for (auto element = document.documentElement().firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        const QString id = element.attribute("id");
        const auto number = [&](const char* name) { return element.attribute(name).toDouble(); };
        if (id == "scale9") {
            scale9Grid_ = QRectF(number("x"), number("y"), number("width"), number("height"));
        } else if (id == QString("frame%1").arg(frameCount_ + 1)) {
            ++frameCount_;
        } else if (element.tagName() == "g" && !id.isEmpty()) {
            childNames_.append(id);
        }
    }
}

std::optional<QRectF> Artwork::boundsOf(const QString& group) const {
    const QRectF bounds = svg_->boundsOnElement(group);
    return bounds.isEmpty() ? std::nullopt : std::optional(bounds);
}

bool Artwork::opaqueAt(const QTransform& device) const {
    // Judged at the size painted, where shapes that meet may leave a seam that a smaller copy has not.
    const auto size = bitmapSizeAt(device);
    return size && !bitmapOf({}, *size).hasAlphaChannel();
}

void Artwork::paint(QPainter& painter, const QString& group) const {
    const QTransform device = painter.transform();
    const auto size = bitmapSizeAt(device);
    if (!size) {
        paintVectors(painter, group);
        return;
    }
    const QRectF shown = device.mapRect(viewBox_);
    const QImage bitmap = bitmapOf(group, *size);
    painter.save();
    painter.resetTransform();
    if (bitmap.size() == *size) {
        painter.drawImage(snapped(shown.topLeft()), bitmap);
    } else {
        fillOnThisThread(
            painter, pixelsOf({snapped(shown.topLeft()), *size}),
            QColor::fromRgba(qUnpremultiply(*reinterpret_cast<const QRgb*>(bitmap.constBits()))));
    }
    painter.restore();
}

std::optional<QSize> Artwork::bitmapSizeAt(const QTransform& device) const {
    const QSize size = pixelSizeOf(device.mapRect(viewBox_).size());
    if (Stage::current().quality() == StageQuality::Best || !isUpright(device) ||
        areaOf(size) > kLargestCachedBitmap) {
        return std::nullopt;
    }
    return size;
}

void Artwork::paintVectors(QPainter& painter, const QString& group) const {
    if (group.isEmpty()) {
        svg_->render(&painter, viewBox_);
    } else if (const auto bounds = boundsOf(group)) {
        svg_->render(&painter, group, *bounds);
    }
}

QImage Artwork::bitmapOf(const QString& group, QSize size) const {
    auto& bitmaps = runLocal<ArtworkLibrary>().bitmaps;
    const QString key = QString("%1#%2 %3x%4").arg(name_, group).arg(size.width()).arg(size.height());
    if (const QImage* cached = bitmaps.object(key)) {
        return *cached;
    }
    // A large picture that is alike all over, such as the veil under a dialog, is known by its probe, and
    // is not rasterised at the size of the screen only to be found to be one colour.
    QImage bitmap;
    if (areaOf(size) > kLeastProbedArea) {
        if (QImage probe = compacted(rasterOf(group, kProbeSize)); probe.size() == QSize(1, 1)) {
            bitmap = std::move(probe);
        }
    }
    if (bitmap.isNull()) {
        bitmap = compacted(rasterOf(group, size));
    }
    bitmaps.insert(key, std::make_unique<QImage>(bitmap).release(), areaOf(bitmap.size()));
    return bitmap;
}

QImage Artwork::rasterOf(const QString& group, QSize size) const {
    QImage bitmap(size, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    painter.scale(size.width() / viewBox_.width(), size.height() / viewBox_.height());
    painter.translate(-viewBox_.topLeft());
    paintVectors(painter, group);
    painter.end();
    return bitmap;
}

}  // namespace oblanto
