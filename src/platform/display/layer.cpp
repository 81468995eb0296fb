#include "platform/display/layer.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "platform/display/blur.h"
#include "platform/display/geometry.h"
#include "platform/display/scaled_image.h"
#include "platform/runtime/parallel.h"

namespace oblanto {
namespace {

/// A copy is reduced while its blur stays at least this many pixels wide, which hides the reduction.
constexpr double kNarrowestReducedBlur = 2;
/// An image above this area is too slow to blur.
constexpr qint64 kLargestBlurredArea = 512 * 512;
constexpr int kReducedBandHeight = 64;
/// Pixels mapped on one thread, which take longer than handing them to another.
constexpr int kLeastPixelsAtOnce = 64 << 10;

template <class Function>
void mapPixels(QImage& image, Function function) {
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    std::transform(pixels, pixels + areaOf(image.size()), pixels, function);
}

void applyTint(QImage& image, const ColorTransform& tint) {
    const auto scaled = [](int channel, double factor) {
        return qRound(channel * std::clamp(factor, 0.0, 1.0));
    };
    mapPixels(image, [&](QRgb pixel) {
        return qRgba(scaled(qRed(pixel), tint.redMultiplier), scaled(qGreen(pixel), tint.greenMultiplier),
                     scaled(qBlue(pixel), tint.blueMultiplier), qAlpha(pixel));
    });
}

/// An image of `format` whose pixels, of type `To`, are `function` of those of `image`, of type `From`, a row
/// at a time on several threads.
template <class From, class To, class Function>
QImage mapped(const QImage& image, QImage::Format format, Function function) {
    QImage result(image.size(), format);
    // Taken here, as the image's own accessors are not for several threads at once.
    uchar* const rows = result.bits();
    const qsizetype rowLength = result.bytesPerLine();
    inParallel(image.height(), kLeastPixelsAtOnce / std::max(image.width(), 1), [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            const auto* pixels = reinterpret_cast<const From*>(image.constScanLine(y));
            std::transform(pixels, pixels + image.width(), reinterpret_cast<To*>(rows + y * rowLength),
                           function);
        }
    });
    return result;
}

/// The alpha of each pixel of a premultiplied 32-bit image, a byte to a pixel.
QImage alphaOf(const QImage& image) {
    return mapped<QRgb, uchar>(image, QImage::Format_Alpha8,
                               [](QRgb pixel) { return static_cast<uchar>(qAlpha(pixel)); });
}

/// A blurred screen is stretched over all of it, much of which is often clear, such as the gaps between
/// covers: where it shows, if it is stretched at all.
std::optional<QRegion> shownOf(const QImage& image, const QRect& place) {
    const int reduction = place.width() / image.width();
    if (reduction == 1) {
        return std::nullopt;
    }
    return shownWhenStretched(image, place.topLeft(), reduction);
}

int halvingsFor(QSize size, const Filters& filters) {
    const bool blurred = std::ranges::any_of(filters, [](const Filter& filter) {
        return std::holds_alternative<BlurFilter>(filter) && hasVisibleEffect(filter);
    });
    int halvings = 0;
    for (; blurred && areaOf(size) > kLargestBlurredArea; size /= 2) {
        ++halvings;
    }
    return halvings;
}

}  // namespace

Layer::View Layer::viewOf(const QRectF& content, const QTransform& toDevice,
                          const QTransform& parentToDevice) {
    View view{.transform = toDevice * translationBy(-originOf(toDevice)),
              .filterScale = {std::hypot(parentToDevice.m11(), parentToDevice.m12()),
                              std::hypot(parentToDevice.m21(), parentToDevice.m22())}};
    view.area = pixelsOf(view.transform.mapRect(content));
    return view;
}

void Layer::keepSmall() {
    sheets_.clear();
    if (!contents_.empty() && areaOf(contents_.front().size()) > kLargestBlurredArea) {
        contents_.clear();
    }
}

void Layer::update(const View& view, const ColorTransform& tint, const Filters& filters,
                   const ContentPainter& paintContent) {
    const int halvings = halvingsFor(view.area.size(), filters);
    if (contents_.empty() || view != view_ || halvings != halvings_) {
        discard();
        view_ = view;
        halvings_ = halvings;
        contents_.push_back(render(paintContent));
        if (tint != ColorTransform()) {
            applyTint(contents_.front(), tint);
        }
    }
    if (sheets_.empty() || filters != filters_) {
        filters_ = filters;
        applyFilters();
    }
}

QImage Layer::render(const ContentPainter& paintContent) const {
    const QSize size = view_.area.size();
    const auto paintFrom = [&](int top, QImage& target) {
        target.fill(Qt::transparent);
        QPainter painter(&target);
        painter.setTransform(view_.transform * translationBy(-view_.area.topLeft() - QPoint(0, top)));
        paintContent(painter, QRect(QPoint(0, -top), size));
    };
    if (halvings_ == 0) {
        QImage content(size, QImage::Format_ARGB32_Premultiplied);
        paintFrom(0, content);
        return content;
    }

    // Band by band, since touching the memory for a whole screen would take longer than a frame.
    const int reduction = 1 << halvings_;
    QImage content((size.width() + reduction - 1) / reduction, (size.height() + reduction - 1) / reduction,
                   QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&content);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    QImage band(size.width(), kReducedBandHeight * reduction, content.format());
    for (int top = 0; top < size.height(); top += band.height()) {
        paintFrom(top, band);
        QImage reduced = band;
        for (int done = 0; done < halvings_; ++done) {
            reduced = halved(reduced);
        }
        painter.drawImage(0, top / reduction, reduced);
    }
    painter.end();
    return content;
}

void Layer::paint(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Sheet& sheet : sheets_) {
        if (sheet.shown) {
            painter.save();
            painter.setClipRegion(*sheet.shown, Qt::IntersectClip);
            paintSheet(painter, sheet);
            painter.restore();
        } else {
            paintSheet(painter, sheet);
        }
    }
}

void Layer::paintSheet(QPainter& painter, const Sheet& sheet) {
    const QRect place = sheet.place.toRect();
    const int scale = place.width() / std::max(sheet.image.width(), 1);
    auto* const target =
        painter.device()->devType() == QInternal::Image ? static_cast<QImage*>(painter.device()) : nullptr;
    const QTransform& transform = painter.transform();
    const QPoint offset(qRound(transform.dx()), qRound(transform.dy()));
    // Stretched here, as Qt would stretch it, but on this thread: Qt shares a stretch among its threads, and
    // waking them costs more than the stretch of a band of the screen, which then stays in this core's cache.
    // Only onto an image that nothing else holds, laid over what is there, and under a clip whose region Qt
    // gives exactly.
    const bool here =
        scale > 1 && std::has_single_bit(static_cast<unsigned>(scale)) && QRectF(place) == sheet.place &&
        place.size() == sheet.image.size() * scale && target && target->isDetached() &&
        (target->format() == QImage::Format_RGB32 ||
         target->format() == QImage::Format_ARGB32_Premultiplied) &&
        transform == translationBy(offset) &&
        painter.compositionMode() == QPainter::CompositionMode_SourceOver && !ClippedToPath::anywhere();
    if (!here) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, sheet.place.size() != sheet.image.size());
        painter.drawImage(sheet.place, sheet.image);
        return;
    }
    const QRegion region = painter.hasClipping() ? painter.clipRegion() : QRegion(place);
    stretchOnto(sheet.image, scale, place.topLeft() + offset, *target, region.translated(offset),
                painter.opacity());
}

void Layer::applyFilters() {
    sheets_ = {{contents_.front(), view_.area}};
    for (const Filter& filter : filters_) {
        if (!hasVisibleEffect(filter)) {
            continue;
        }
        if (const auto* blur = std::get_if<BlurFilter>(&filter)) {
            sheets_.back() = blurred({blur->blurX, blur->blurY});
        } else if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
            sheets_.insert(sheets_.begin(),
                           halo({glow->blurX, glow->blurY}, glow->color, glow->alpha, glow->strength));
        } else {
            const auto& shadow = std::get<DropShadowFilter>(filter);
            const QPointF offset = offsetOf(shadow);
            Sheet sheet = halo({shadow.blurX, shadow.blurY}, shadow.color, shadow.alpha, 1);
            const QPointF shift =
                snapped({offset.x() * view_.filterScale.width(), offset.y() * view_.filterScale.height()});
            sheet.place.translate(shift);
            if (sheet.shown) {
                sheet.shown->translate(shift.toPoint());
            }
            sheets_.insert(sheets_.begin(), sheet);
        }
    }
}

Layer::Sheet Layer::blurred(QSizeF blur, bool alphaAlone) {
    QSizeF box(blur.width() * view_.filterScale.width(), blur.height() * view_.filterScale.height());
    box /= 1 << halvings_;
    std::size_t level = 0;
    const auto worthReducing = [&] {
        const QImage& image = contents_[level];
        const bool hidden = std::min(box.width(), box.height()) >= 2 * kNarrowestReducedBlur;
        const bool slow = areaOf(image.size()) > kLargestBlurredArea;
        return (hidden || slow) && std::min(image.width(), image.height()) > 1;
    };
    for (; worthReducing(); ++level, box /= 2) {
        if (contents_.size() == level + 1) {
            contents_.push_back(halved(contents_.back()));
        }
    }
    // The room for the blur to spread into is added only now, so the content outlasts a blur that grows.
    const int room = qCeil(std::max(box.width(), box.height()) / 2) + 1;
    const QRect padded = contents_[level].rect().adjusted(-room, -room, room, room);
    const int reduction = 1 << (halvings_ + level);
    const QRect place(view_.area.topLeft() + padded.topLeft() * reduction, padded.size() * reduction);
    QImage image = boxBlurred(alphaAlone ? alphaOf(contents_[level]) : contents_[level], box, room);
    std::optional<QRegion> shown;
    if (!alphaAlone) {
        shown = shownOf(image, place);
    }
    return {std::move(image), place, std::move(shown)};
}

Layer::Sheet Layer::halo(QSizeF blur, QColor color, double alpha, double strength) {
    std::array<QRgb, 256> inkByCoverage{};
    for (int coverage = 0; coverage < 256; ++coverage) {
        color.setAlpha(qRound(std::clamp(coverage * strength, 0.0, 255.0) * std::min(alpha, 1.0)));
        inkByCoverage[coverage] = qPremultiply(color.rgba());
    }
    Sheet sheet = blurred(blur, true);
    sheet.image = mapped<uchar, QRgb>(sheet.image, QImage::Format_ARGB32_Premultiplied,
                                      [&](uchar coverage) { return inkByCoverage[coverage]; });
    sheet.shown = shownOf(sheet.image, sheet.place.toRect());
    return sheet;
}

}  // namespace oblanto
