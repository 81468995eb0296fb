/*
 * Draws a page's link areas as boxes and follows the one that is tapped. A touch's start is stored
 * and compared with its end; if the two are close, the end point is converted to the target's
 * units and looked up among the links. The link's type then selects a handler from a table kept
 * outside the layer.
 */
#include "reader/links/link_layer.h"

#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <map>
#include <utility>

#include "foundation/logging/logger.h"
#include "foundation/utils/units.h"
#include "platform/display/drawing.h"
#include "platform/input/url_opener.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

constexpr Length kTapTolerance = 2.5_mm;

constexpr QRgb kBoxColor = 0x008800;
constexpr double kBoxAlpha = 0.3;
constexpr QRgb kRimColor = 0x005500;
constexpr double kRimAlpha = 0.6;

struct LinkHandlers {
    // Page links have no handler until addHandlerForType() supplies one; before that, following
    // them fails.
    std::map<LinkAreaType, LinkLayer::Handler> byType{
        {LinkAreaType::http, openUrl}, {LinkAreaType::https, openUrl}, {LinkAreaType::mailto, openUrl}};
};

bool follow(const LinkArea& link) {
    const auto& handlers = runLocal<LinkHandlers>().byType;
    if (link.url.isEmpty() || !link.type || !handlers.contains(*link.type)) {
        return false;
    }
    // An Error from a handler counts as a failed navigation, which navigate() logs, so it does not
    // escape into touch handling.
    try {
        return handlers.at(*link.type)(link.url);
    } catch (const Error&) {
        return false;
    }
}

}  // namespace

void LinkLayer::addHandlerForType(LinkAreaType type, Handler handler) {
    runLocal<LinkHandlers>().byType[type] = std::move(handler);
}

LinkLayer::LinkLayer() {
    setTouchEnabled(true);
    touchBegin().add(lifetime_, [this](TouchEvent& event) { beginLocation_ = event.stagePosition; });
    touchEnd().add(lifetime_, [this](TouchEvent& event) { onTouchEnd(event); });
}

void LinkLayer::drawLinks() {
    if (!target_ || requestedSize_ == boundsInParent().size()) {
        return;
    }
    // Set before the redraw, because paintOwn() draws nothing without it and clips the boxes to
    // it.
    page_ = target_->bounds();
    contentChanged();
    // Called on the base class by name, so that the size applies directly and passes by any
    // override in this class.
    DisplayObject::setWidth(requestedSize_.width());
    DisplayObject::setHeight(requestedSize_.height());
}

void LinkLayer::dispose() {
    lifetime_.end();
    links_.clear();
    target_.reset();
}

void LinkLayer::paintOwn(QPainter& painter) const {
    if (!page_) {
        return;
    }
    painter.setClipRect(*page_, Qt::IntersectClip);
    painter.setPen(QPen(colorOf(kRimColor, kRimAlpha), 1));
    painter.setBrush(colorOf(kBoxColor, kBoxAlpha));
    for (const LinkArea& link : links_) {
        painter.drawRect(link.rect());
    }
}

void LinkLayer::onTouchEnd(TouchEvent& event) {
    // Taking the start out means that an end without a new beginning is ignored.
    const std::optional<QPointF> begin = std::exchange(beginLocation_, std::nullopt);
    // A distance of 2.5 mm or more is a drag. Measured in millimetres, the tolerance is the same
    // for a finger on any pixel density.
    if (!begin || !target_ || QLineF(*begin, event.stagePosition).length() >= Units::mmToPx(kTapTolerance)) {
        return;
    }
    const QPointF point = target_->globalToLocal(event.stagePosition);
    // Where links overlap, the first in the list wins.
    const auto link =
        std::ranges::find_if(links_, [&](const LinkArea& each) { return each.contains(point); });
    if (link != links_.end()) {
        // The tap is used up even if following the link then fails.
        event.stopPropagation();
        navigate(*link);
    }
}

void LinkLayer::navigate(const LinkArea& link) const {
    if (!follow(link)) {
        Logger::log(this, "failed to navigate to URL", Logger::levels.warning);
    }
}

}  // namespace oblanto
