#pragma once

#include <QSize>

namespace oblanto {

enum class AspectRatio { Any, Portrait, Landscape };

/// Decides which way up the stage stands, from how the device is held and what the app allows, and gives the
/// stage its size. A new run allows any aspect ratio and turns with the device.
class Orientation {
public:
    Orientation();

    [[nodiscard]] static Orientation& current();

    /// Portrait and Landscape turn the stage at once, and keep it so however the device is held.
    [[nodiscard]] AspectRatio aspectRatio() const { return aspectRatio_; }
    void setAspectRatio(AspectRatio ratio);

    /// Whether the stage turns with the device, as far as the aspect ratio allows.
    [[nodiscard]] bool autoOrients() const { return autoOrients_; }
    void setAutoOrients(bool automatic);

    /// The area that the app may use, with the device as it is held. The window or the simulator sets it.
    [[nodiscard]] QSize heldSize() const { return heldSize_; }
    void setHeldSize(QSize size);

private:
    [[nodiscard]] bool wantsLandscape() const;
    void resizeStage();

    AspectRatio aspectRatio_ = AspectRatio::Any;
    bool autoOrients_ = true;
    QSize heldSize_;
};

/// Whether `size` is wider than it is high.
[[nodiscard]] inline bool isLandscape(QSize size) {
    return size.width() > size.height();
}

}  // namespace oblanto
