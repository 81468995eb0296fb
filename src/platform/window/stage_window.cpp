/*
 * Keeps the stage centred in the window, turned a quarter if the two are not the same way up. A
 * resize of the window first tells the orientation how the device is held, unless the window
 * merely took the stage's size, and then refits. A resize of the stage refits too, and may in turn
 * resize the window.
 */
#include "platform/window/stage_window.h"

#include <QScreen>

#include "platform/display/stage.h"
#include "platform/input/orientation.h"
#include "platform/runtime/runtime.h"
#include "platform/window/backing_store.h"

namespace oblanto {

StageWindow::StageWindow(std::optional<QSize> size) : fillsScreen_(!size) {
    setGeometry({screen()->availableGeometry().topLeft(),
                 size ? *size / devicePixelRatio() : screen()->availableSize()});
    Orientation::current().setHeldSize(pixelSize());
    Stage::current().resize().add(lifetime_, [this] { fitStage(); });
    // The orientation was told the size before the listener was connected, so the first fit is
    // made by hand.
    fitStage();
}

void StageWindow::open() {
    if (fillsScreen_) {
        showMaximized();
    } else {
        showNormal();
    }
}

void StageWindow::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    guarded([this] {
        // A window that has only followed the stage says nothing about how the device is held.
        if (!size().isEmpty() && (fillsScreen_ || size() != Stage::current().size() / devicePixelRatio())) {
            Orientation::current().setHeldSize(pixelSize());
        }
        fitStage();
    });
}

void StageWindow::exposeEvent(QExposeEvent* event) {
    QQuickWindow::exposeEvent(event);
    // Without a window manager nobody else would hand us the keyboard.
    if (isExposed() && !std::exchange(exposedBefore_, true) && !isActive()) {
        requestActivate();
    }
}

void StageWindow::fitStage() {
    const QSize stageSize = Stage::current().size();
    const QTransform placement = placementOf(stageSize, pixelSize());
    const bool sideways = placement.isRotating();
    root_.setSize(stageSize);
    root_.setTransformOrigin(QQuickItem::TopLeft);
    // The item's transform repeats the placement in logical units. A 300 by 200 stage in a window
    // of 200 by 300 pixels is placed at (0, 300); at a ratio of 2 the root goes to (0, 150) with
    // scale 0.5.
    root_.setPosition(QPointF(placement.dx(), placement.dy()) / devicePixelRatio());
    root_.setScale(1 / devicePixelRatio());
    root_.setRotation(sideways ? -90 : 0);
    stageItem_.setPlacement(placement);
    stageItem_.setSize(stageSize);
    stageItem_.update();
    // A window that does not fill the screen turns with its stage. The resize event that follows
    // finds the stage's own size and leaves the held size alone.
    if (sideways && !fillsScreen_) {
        resize(stageSize / devicePixelRatio());
    }
}

}  // namespace oblanto
