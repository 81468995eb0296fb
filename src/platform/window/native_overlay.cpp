/*
 * Each render event runs arrange(), which decides anew whether the anchor is in plain view and
 * then creates, places, shows or hides the item to match. Focus travels both ways: the anchor's
 * focus events and changes of visibility lead to shareFocus(), and the item's own active focus is
 * reported to the stage. An overlay built while there is no layer connects nothing, so it never
 * shows its item.
 */
#include "platform/window/native_overlay.h"

#include <QSignalMapper>
#include <algorithm>

#include "platform/display/stage.h"
#include "platform/input/reach.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/runtime.h"
#include "platform/window/overlay_layer.h"

namespace oblanto {
namespace {

// The comparison relies on the order of QTransform's types: none and translation pass, while
// scaling, rotation and shear come after them and fail. One failing object in the ancestry is
// enough. A clip has to contain the whole anchor: with a scroll rect 100 wide, an anchor from 90
// to 110 fails although half of it shows.
bool isInPlainView(DisplayObject& anchor) {
    const auto leavesAlone = [&](const std::shared_ptr<DisplayObject>& object) {
        const auto clip = object->scrollRect();
        return object->alpha() == 1 && object->filters().empty() && !object->mask() &&
               (!clip || clip->contains(anchor.boundsIn(*object)));
    };
    return !anchor.bounds().isEmpty() && anchor.globalTransform().type() <= QTransform::TxTranslate &&
           isWithinReach(anchor) && std::ranges::all_of(anchor.ancestry(), leavesAlone);
}

}  // namespace

NativeOverlay::NativeOverlay(DisplayObject& anchor, QByteArray qml)
    : anchor_(anchor), qml_(std::move(qml)), lifetime_(&anchor) {
    if (OverlayLayer::current()) {
        // The window has made the stage, so this comes after the stage's own render event.
        FrameLoop::current().render().add(lifetime_, [this] { arrange(); });
        anchor.focusIn().add(lifetime_, [this] { shareFocus(); });
        anchor.focusOut().add(lifetime_, [this] { shareFocus(); });
    }
}

NativeOverlay::~NativeOverlay() {
    lifetime_.end();
    if (QQuickItem* native = item()) {
        if (native->hasFocus()) {
            OverlayLayer::current()->giveKeysToStage();
        }
        // The deletion waits for the event loop, so the item has to disappear at once by itself.
        native->setVisible(false);
        // We may be inside one of the item's own events.
        native->deleteLater();
    }
}

QQuickItem* NativeOverlay::item() const {
    return static_cast<QQuickItem*>(item_.data());
}

void NativeOverlay::onItemSignal(const char* signal, std::function<void()> listener) {
    // A signal without a C++ declaration can only be connected by name, and only to a declared slot.
    auto* relay = new QSignalMapper(item_);
    // The mapper passes on only senders that have a mapping; the 0 carries no meaning. As a child
    // of the item, the relay goes when the item does.
    relay->setMapping(item_, 0);
    QObject::connect(item_, signal, relay, SLOT(map()));
    QObject::connect(relay, &QSignalMapper::mappedInt, relay,
                     [listener = lifetime_.guard(std::move(listener))] { guarded(listener); });
}

void NativeOverlay::arrange() {
    const bool inPlainView = OverlayLayer::current() && isInPlainView(anchor_);
    if (inPlainView && !qml_.isEmpty()) {
        createItem();
    }
    // The item is null after a failed creation, and also once the layer has deleted it.
    const bool show = inPlainView && item_;
    if (show) {
        const QRect area = anchor_.boundsIn(*anchor_.stage()).toRect();
        item()->setPosition(area.topLeft());
        item()->setSize(area.size());
    }
    // The new value is stored before the listeners run, so they and shareFocus() already see it.
    if (std::exchange(shown_, show) != show) {
        shownChanged_.dispatch();
        shareFocus();
        if (item_) {
            item()->setVisible(show);
        }
    }
}

void NativeOverlay::createItem() {
    // One attempt only: if it throws, the stand-in stays.
    item_ = OverlayLayer::current()->createItem(std::exchange(qml_, {}));
    onItemSignal(SIGNAL(activeFocusChanged(bool)), [this] {
        if (item_ && item()->hasActiveFocus() && anchor_.stage()) {
            anchor_.stage()->setFocus(sharedOf(&anchor_));
        }
    });
    // The item exists here but is not yet placed, and shown() is still false.
    created_.dispatch();
}

void NativeOverlay::shareFocus() {
    if (!item_) {
        return;
    }
    if (shown_ && anchor_.stage() && anchor_.stage()->focus().get() == &anchor_) {
        item()->forceActiveFocus();
    } else if (item()->hasFocus()) {
        // Keys are handed back only if this item had them, so another item's focus is left alone.
        OverlayLayer::current()->giveKeysToStage();
    }
}

}  // namespace oblanto
