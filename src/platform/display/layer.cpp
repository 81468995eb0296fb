#include "platform/display/layer.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/display/blur.h"
#include "platform/display/geometry.h"

namespace oblanto {
namespace {

/// A copy is reduced while its blur stays at least this many pixels wide, which hides the reduction.
constexpr double kNarrowestReducedBlur = 2;
/// A layer above this area is too slow to blur at its full size.
constexpr qint64 kLargestUnreducedArea = 512 * 512;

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

}  // namespace

void Layer::update(const View& view, const ColorTransform& tint,
                   const std::function<void(QPainter&)>& paintContent) {
    if (!contents_.empty() && view == view_) {
        return;
    }
    QImage content(view.area.size(), QImage::Format_ARGB32_Premultiplied);
    content.fill(Qt::transparent);
    QPainter painter(&content);
    painter.setTransform(view.transform * translationBy(-view.area.topLeft()));
    paintContent(painter);
    painter.end();
    if (tint != ColorTransform()) {
        applyTint(content, tint);
    }
    view_ = view;
    contents_ = {content};
    sheets_.clear();
}

void Layer::paint(QPainter& painter, const Filters& filters) {
    if (sheets_.empty() || filters != filters_) {
        filters_ = filters;
        applyFilters();
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Sheet& sheet : sheets_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, sheet.place.size() != sheet.image.size());
        painter.drawImage(sheet.place, sheet.image);
    }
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
            sheet.place.translate(
                snapped({offset.x() * view_.filterScale.width(), offset.y() * view_.filterScale.height()}));
            sheets_.insert(sheets_.begin(), sheet);
        }
    }
}

Layer::Sheet Layer::blurred(QSizeF blur) {
    QSizeF box(blur.width() * view_.filterScale.width(), blur.height() * view_.filterScale.height());
    std::size_t level = 0;
    const auto worthReducing = [&] {
        const QImage& image = contents_[level];
        const bool hidden = std::min(box.width(), box.height()) >= 2 * kNarrowestReducedBlur;
        const bool slow = level == 0 && areaOf(image.size()) > kLargestUnreducedArea;
        return (hidden || slow) && std::min(image.width(), image.height()) > 1;
    };
    for (; worthReducing(); ++level, box /= 2) {
        if (contents_.size() == level + 1) {
            contents_.push_back(halved(contents_.back()));
        }
    }
    const QImage& source = contents_[level];
    return {boxBlurred(source, box), QRect(view_.area.topLeft(), source.size() * (1 << level))};
}

Layer::Sheet Layer::halo(QSizeF blur, QColor color, double alpha, double strength) {
    std::array<QRgb, 256> inkByCoverage{};
    for (int coverage = 0; coverage < 256; ++coverage) {
        color.setAlpha(qRound(std::clamp(coverage * strength, 0.0, 255.0) * std::min(alpha, 1.0)));
        inkByCoverage[coverage] = qPremultiply(color.rgba());
    }
    Sheet sheet = blurred(blur);
    mapPixels(sheet.image, [&](QRgb pixel) { return inkByCoverage[qAlpha(pixel)]; });
    return sheet;
}

}  // namespace oblanto
