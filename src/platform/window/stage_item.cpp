#include "platform/window/stage_item.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <cmath>

#include "platform/display/geometry.h"
#include "platform/display/stage.h"
#include "platform/input/keyboard.h"
#include "platform/input/text_editor.h"
#include "platform/input/touch_input.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

constexpr int kMouseFinger = -1;
constexpr double kDeltaPerNotch = QWheelEvent::DefaultDeltasPerStep;

/// The device's whole pixels that `region` of a painter with `toDevice` touches.
QRegion devicePixelsOf(const QRegion& region, const QTransform& toDevice) {
    QRegion pixels;
    for (const QRect& rect : region) {
        pixels += pixelsOf(toDevice.mapRect(QRectF(rect)));
    }
    return pixels;
}

/// `transform` with the rounding noise taken out, for one that the window means to put on whole pixels.
QTransform wholePixelsOf(const QTransform& transform) {
    constexpr double kNoise = 1e-6;
    const auto whole = [](double value) {
        const double nearest = std::round(value);
        return std::abs(value - nearest) < kNoise ? nearest : value;
    };
    return {whole(transform.m11()), whole(transform.m12()), whole(transform.m21()),
            whole(transform.m22()), whole(transform.dx()),  whole(transform.dy())};
}

/// Paints a part of the stage straight into the window's backing store, without a texture in between.
class StageNode final : public QSGRenderNode {
public:
    explicit StageNode(QQuickWindow& window) : window_(window) {}

    void repaint(const QRectF& area) {
        area_ = area;
        markDirty(DirtyMaterial);
    }

    [[nodiscard]] QRectF rect() const override { return area_; }
    [[nodiscard]] RenderingFlags flags() const override { return BoundedRectRendering | OpaqueRendering; }

    void render(const RenderState* state) override {
        auto& painter = *static_cast<QPainter*>(
            window_.rendererInterface()->getResource(&window_, QSGRendererInterface::PainterResource));
        painter.resetTransform();
        const QRegion pixels = devicePixelsOf(*state->clipRegion(), painter.deviceTransform());
        painter.setTransform(matrix()->toTransform());
        const QTransform stageToDevice = wholePixelsOf(painter.deviceTransform());
        const QRegion stagePixels = stageToDevice.inverted().map(pixels);
        guarded([&] {
            // Qt scales the painter by the pixel ratio after its transform, and the two multiplications can
            // round away from whole pixels. A painter of our own on the same pixels paints them one to one.
            if (painter.device()->devicePixelRatio() != 1 &&
                painter.device()->devType() == QInternal::Image) {
                auto& backing = *static_cast<QImage*>(painter.device());
                QImage samePixels(backing.bits(), backing.width(), backing.height(), backing.bytesPerLine(),
                                  backing.format());
                QPainter onePerPixel(&samePixels);
                onePerPixel.setClipRegion(pixels);
                onePerPixel.setTransform(stageToDevice);
                Stage::current().paint(onePerPixel, stagePixels);
                return;
            }
            painter.resetTransform();
            painter.setClipRegion(*state->clipRegion());
            painter.setTransform(matrix()->toTransform());
            painter.setOpacity(1);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            Stage::current().paint(painter, stagePixels);
        });
    }

private:
    QQuickWindow& window_;
    QRectF area_;
};

}  // namespace

StageItem::StageItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setFocus(true);

    Stage::current().damaged().add(lifetime_, [this](const QRegion& damage) { show(damage); });
    Keyboard::current().softKeyboardRequested().add(lifetime_, [this] {
        updateInputMethod();
        QGuiApplication::inputMethod()->show();
    });
    FrameLoop::current().paint().add(lifetime_, [this] { updateInputMethod(); });
}

QVariant StageItem::inputMethodQuery(Qt::InputMethodQuery query) const {
    const auto editor = Keyboard::current().editor();
    const QVariant answer = editor ? editor->inputMethodQuery(query) : QVariant();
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
    if (auto& whole = static_cast<StageNode&>(*node->firstChild()); whole.rect() != boundingRect()) {
        whole.repaint(boundingRect());
    }
    static_cast<StageNode&>(*node->lastChild()).repaint(boundingRect() & QRectF(std::exchange(damage_, {})));
    return node;
}

bool StageItem::event(QEvent* event) {
    bool relayed = true;
    guarded([&] { relayed = relay(*event); });
    if (relayed) {
        event->accept();
    }
    return relayed || QQuickItem::event(event);
}

void StageItem::touchUngrabEvent() {
    TouchInput::current().cancelAll();
}

void StageItem::mouseUngrabEvent() {
    TouchInput::current().cancel(kMouseFinger);
}

void StageItem::show(const QRegion& damage) {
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
            if (static_cast<QMouseEvent&>(event).button() == Qt::LeftButton) {
                TouchInput::current().release(kMouseFinger, pointer());
            }
            return true;
        case QEvent::MouseButtonDblClick: return true;
        case QEvent::Wheel:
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
            default: break;
        }
    }
}

void StageItem::updateInputMethod() {
    const bool editing = Keyboard::current().editor() != nullptr;
    const bool wasEditing = flags().testFlag(ItemAcceptsInputMethod);
    setFlag(ItemAcceptsInputMethod, editing);
    QInputMethod& inputMethod = *QGuiApplication::inputMethod();
    if (editing || wasEditing) {
        inputMethod.update(Qt::ImQueryAll);
    }
    if (wasEditing && !editing) {
        inputMethod.reset();
        inputMethod.hide();
    }
}

}  // namespace oblanto
