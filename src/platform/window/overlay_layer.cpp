/*
 * Keeps the native items in a sibling of the stage item and makes that layer known to its run,
 * from its construction to its destruction. All items share one QML engine, which createItem()
 * starts on first use.
 */
#include "platform/window/overlay_layer.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

struct CurrentLayer {
    OverlayLayer* layer = nullptr;
};

}  // namespace

OverlayLayer::OverlayLayer(QQuickItem& stageItem)
    : QQuickItem(stageItem.parentItem()), stageItem_(stageItem) {
    runLocal<CurrentLayer>().layer = this;
}

OverlayLayer::~OverlayLayer() {
    runLocal<CurrentLayer>().layer = nullptr;
    // The items must go before their engine.
    qDeleteAll(childItems());
}

OverlayLayer* OverlayLayer::current() {
    return runLocal<CurrentLayer>().layer;
}

QQuickItem* OverlayLayer::createItem(const QByteArray& qml) {
    if (!engine_) {
        engine_ = std::make_unique<QQmlEngine>();
    }
    QQmlComponent component(engine_.get());
    component.setData(qml, {});
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item) {
        throw Error("Cannot create a native item: " + component.errorString().simplified());
    }
    // The two parents do different work: the first owns the item, the second puts it in the scene,
    // where the destructor finds it through childItems().
    item->setParent(this);
    item->setParentItem(this);
    return item;
}

}  // namespace oblanto
