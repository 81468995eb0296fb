/*
 * Connects the stage with Qt Quick in both directions. Damage goes through show(), which collects
 * it and asks the window to paint at once; updatePaintNode() then hands it to the scene graph's
 * nodes, whose render() paints the stage into the backing store. Input events enter through
 * event(), and relay() sorts them to the touch input, the keyboard or the wheel pinch. The input
 * method is brought up to date at each paint of the frame loop, and when the soft keyboard is
 * requested.
 */
#include "platform/window/stage_item.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>

#include "platform/display/geometry.h"
#include "platform/display/stage.h"
#include "platform/input/keyboard.h"
#include "platform/input/text_editor.h"
#include "platform/input/touch_input.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/runtime.h"
#include "platform/window/backing_store.h"

namespace oblanto {
namespace {

// Tells the mouse apart from the touch points' ids, so that losing the mouse grab cancels this
// finger alone.
constexpr int kMouseFinger = -1;
// Qt counts 120 units to a notch, so a delta of 240 is two notches and a fine step of 30 is a
// quarter of one.
constexpr double kDeltaPerNotch = QWheelEvent::DefaultDeltasPerStep;

/// The device's whole pixels that `region` of a painter with `toDevice` touches.
QRegion devicePixelsOf(const QRegion& region, const QTransform& toDevice) {
    QRegion pixels;
    for (const QRect& rect : region) {
        // Each rectangle is mapped by itself, so that a region in several parts does not grow to
        // its bounds. At a ratio of 1.5, a rectangle from x = 1 to 2 maps to 1.5 to 3 and takes
        // the device pixels 1 and 2.
        pixels += pixelsOf(toDevice.mapRect(QRectF(rect)));
    }
    return pixels;
}

/// Paints a part of the stage straight into the window's backing store, without a texture in between.
class StageNode final : public QSGRenderNode {
public:
    explicit StageNode(QQuickWindow& window) : window_(window) {}

    // Marking the node dirty is what makes the renderer paint it again; a new area alone would not
    // be noticed.
    void repaint(const QRectF& area) {
        area_ = area;
        markDirty(DirtyMaterial);
    }

    void setPlacement(const QTransform& placement) { placement_ = placement; }

    [[nodiscard]] QRectF rect() const override { return area_; }
    // Two promises to the renderer: render() stays inside rect(), and it leaves no pixel there
    // see-through.
    [[nodiscard]] RenderingFlags flags() const override { return BoundedRectRendering | OpaqueRendering; }

    void render(const RenderState* state) override {
        auto& painter = *static_cast<QPainter*>(
            window_.rendererInterface()->getResource(&window_, QSGRendererInterface::PainterResource));
        // Drops the transform that the scene graph set, so that the device transform read below
        // holds only the device's own scale.
        painter.resetTransform();
        // The scene graph's clip, in the window's units, as the device pixels that it touches. The stage's
        // placement comes from the item rather than from the node's matrix, whose floats would move a corner
        // such as 50 / 1.5 off its whole pixel.
        const QRegion pixels = devicePixelsOf(*state->clipRegion(), painter.deviceTransform());
        guarded([&] { paintStageInto(painter, pixels, placement_); });
    }

private:
    QQuickWindow& window_;
    QRectF area_;
    QTransform placement_;
};

}  // namespace

StageItem::StageItem(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt never calls updatePaintNode().
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setFocus(true);

    Stage::current().damaged().add(lifetime_, [this](const QRegion& damage) { show(damage); });
    Keyboard::current().softKeyboardRequested().add(lifetime_, [this] {
        // The item has to accept input methods before the keyboard is asked to show, and this may
        // be the first moment with an editor.
        updateInputMethod();
        QGuiApplication::inputMethod()->show();
    });
    FrameLoop::current().paint().add(lifetime_, [this] { updateInputMethod(); });
}

QVariant StageItem::inputMethodQuery(Qt::InputMethodQuery query) const {
    const auto editor = Keyboard::current().editor();
    const QVariant answer = editor ? editor->inputMethodQuery(query) : QVariant();
    // A query that the editor does not answer falls back to the item's default, as does every
    // query while nothing is edited.
    return answer.isValid() ? answer : QQuickItem::inputMethodQuery(query);
}

QSGNode* StageItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/) {
    // Qt repaints and flushes a changed node whole. So one node, which stays as it is, covers the stage, and
    // a second one in front of it covers only the damage.
    if (!node) {
        node = new QSGNode;
        node->appendChildNode(new StageNode(*window()));
        node->appendChildNode(new StageNode(*window()));
    }
    auto& whole = static_cast<StageNode&>(*node->firstChild());
    auto& damaged = static_cast<StageNode&>(*node->lastChild());
    // The bounds alone do not tell of a move: when the window grows from 100 to 120 pixels around
    // a stage of 100, the stage keeps its size but its left edge goes from 0 to 10.
    if (whole.rect() != boundingRect() || std::exchange(placementChanged_, false)) {
        whole.repaint(boundingRect());
    }
    whole.setPlacement(placement_);
    damaged.setPlacement(placement_);
    // Taking the damage also empties it, so the next paint starts afresh. It is cut to the item's
    // bounds because the node promises to paint only inside its area.
    damaged.repaint(boundingRect() & QRectF(std::exchange(damage_, {})));
    return node;
}

bool StageItem::event(QEvent* event) {
    // Starts as true so that an event whose relaying is broken off by an exception, if guarded
    // stops it, counts as taken and is not handled a second time by QQuickItem.
    bool relayed = true;
    guarded([&] { relayed = relay(*event); });
    if (relayed) {
        event->accept();
    }
    return relayed || QQuickItem::event(event);
}

void StageItem::setPlacement(const QTransform& placement) {
    if (placement != placement_) {
        placement_ = placement;
        placementChanged_ = true;
        update();
    }
}

void StageItem::touchUngrabEvent() {
    // After losing the grab the item gets no release for these touches, and their fingers would
    // stay down.
    TouchInput::current().cancelAll();
}

void StageItem::mouseUngrabEvent() {
    TouchInput::current().cancel(kMouseFinger);
}

void StageItem::show(const QRegion& damage) {
    // Damage that arrives before a paint is merged into one rectangle: 10 by 10 pixels at (0, 0)
    // and at (90, 90) become 100 by 100.
    damage_ |= damage.boundingRect();
    update();
    // Left to itself Qt would paint some milliseconds later, when input may have changed the stage again.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window(), &request);
}

bool StageItem::relay(QEvent& event) {
    const auto pointer = [&] { return static_cast<QSinglePointEvent&>(event).position(); };
    switch (event.type()) {
        case QEvent::MouseButtonPress: TouchInput::current().press(kMouseFinger, pointer()); return true;
        case QEvent::MouseMove: TouchInput::current().move(kMouseFinger, pointer()); return true;
        case QEvent::MouseButtonRelease:
            // Another button can be released while the left one is held, and that must not lift
            // the finger.
            if (static_cast<QMouseEvent&>(event).button() == Qt::LeftButton) {
                TouchInput::current().release(kMouseFinger, pointer());
            }
            return true;
        // Qt sends an ordinary press ahead of the double click, so the finger is already down and
        // must not be pressed twice.
        case QEvent::MouseButtonDblClick: return true;
        case QEvent::Wheel:
            // Without Ctrl the wheel does nothing, but the event still counts as taken.
            if (const auto& wheel = static_cast<QWheelEvent&>(event);
                wheel.modifiers() & Qt::ControlModifier) {
                wheelPinch_.turn(pointer(), wheel.angleDelta().y() / kDeltaPerNotch);
            }
            return true;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: relayTouch(static_cast<QTouchEvent&>(event)); return true;
        case QEvent::TouchCancel: TouchInput::current().cancelAll(); return true;
        case QEvent::KeyPress: Keyboard::current().press(static_cast<QKeyEvent&>(event)); return true;
        case QEvent::KeyRelease: Keyboard::current().release(static_cast<QKeyEvent&>(event)); return true;
        case QEvent::InputMethod:
            Keyboard::current().compose(static_cast<QInputMethodEvent&>(event));
            return true;
        default: return false;
    }
}

void StageItem::relayTouch(const QTouchEvent& event) {
    TouchInput& touches = TouchInput::current();
    for (const QEventPoint& point : event.points()) {
        switch (point.state()) {
            case QEventPoint::Pressed: touches.press(point.id(), point.position()); break;
            case QEventPoint::Released: touches.release(point.id(), point.position()); break;
            case QEventPoint::Updated: touches.move(point.id(), point.position()); break;
            // An event lists the points that stood still too, and these need no call.
            default: break;
        }
    }
}

void StageItem::updateInputMethod() {
    const bool editing = Keyboard::current().editor() != nullptr;
    // The item's flag doubles as the memory of the last call, so it is read before it is
    // overwritten.
    const bool wasEditing = flags().testFlag(ItemAcceptsInputMethod);
    setFlag(ItemAcceptsInputMethod, editing);
    QInputMethod& inputMethod = *QGuiApplication::inputMethod();
    // Also runs once when editing has just ended, so that the input method learns that there is no
    // editor any more.
    if (editing || wasEditing) {
        inputMethod.update(Qt::ImQueryAll);
    }
    if (wasEditing && !editing) {
        inputMethod.reset();
        inputMethod.hide();
    }
}

}  // namespace oblanto
