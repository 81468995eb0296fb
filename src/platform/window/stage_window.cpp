#include "platform/window/stage_window.h"

#include <QScreen>
#include <cmath>

#include "platform/display/stage.h"
#include "platform/input/orientation.h"
#include "platform/runtime/runtime.h"

namespace oblanto {

StageWindow::StageWindow(std::optional<QSize> size) : fillsScreen_(!size) {
    setGeometry({screen()->availableGeometry().topLeft(),
                 size ? *size / devicePixelRatio() : screen()->availableSize()});
    Orientation::current().setHeldSize(pixelSize());
    Stage::current().resize().add(lifetime_, [this] { fitStage(); });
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
    const bool sideways = isLandscape(stageSize) != isLandscape(size());
    const double ratio = devicePixelRatio();
    // Centred, on whole device pixels. Turned, the stage's top left corner is at the bottom left.
    const QSize shown = sideways ? stageSize.transposed() : stageSize;
    const QPointF corner(
        std::round((width() * ratio - shown.width()) / 2),
        std::round((height() * ratio - shown.height()) / 2) + (sideways ? shown.height() : 0));
    root_.setSize(stageSize);
    root_.setTransformOrigin(QQuickItem::TopLeft);
    root_.setPosition(corner / ratio);
    root_.setScale(1 / ratio);
    root_.setRotation(sideways ? -90 : 0);
    // The same, exactly: a quarter turn to the left takes the stage's x up the window.
    stageItem_.setPlacement(sideways ? QTransform(0, -1, 1, 0, corner.x(), corner.y())
                                     : QTransform::fromTranslate(corner.x(), corner.y()));
    stageItem_.setSize(stageSize);
    stageItem_.update();
    if (sideways && !fillsScreen_) {
        resize(stageSize / devicePixelRatio());
    }
}

}  // namespace oblanto
