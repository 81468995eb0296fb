#pragma once

#include <QQuickWindow>
#include <optional>

#include "platform/window/overlay_layer.h"
#include "platform/window/stage_item.h"

namespace oblanto {

/// Shows the stage of the current run, one stage pixel to a device pixel, and must not outlive that run.
///
/// Its shape is how the device is held. When the app keeps the stage the other way up, a window of its own
/// size takes the stage's shape, and one that fills the screen shows the stage on its side.
class StageWindow final : public QQuickWindow {
public:
    /// Without a size the window fills the screen.
    explicit StageWindow(std::optional<QSize> size);

    void open();

    /// Where a point of the stage lies in the window, in the window's units: whatever its device pixel ratio,
    /// and however the stage is turned in it.
    [[nodiscard]] QPointF positionOf(QPointF stagePoint) const { return stageItem_.mapToScene(stagePoint); }

private:
    void resizeEvent(QResizeEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;

    [[nodiscard]] QSize pixelSize() const { return size() * devicePixelRatio(); }
    void fitStage();

    bool fillsScreen_;
    bool exposedBefore_ = false;
    QQuickItem root_{contentItem()};
    StageItem stageItem_{&root_};
    OverlayLayer overlays_{stageItem_};
    Lifetime lifetime_;
};

}  // namespace oblanto
