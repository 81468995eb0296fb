#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>

#include "platform/signals/signal.h"

namespace oblanto::bench {

/// Paints the stage of the current run through the window's own painting code, without a window: the bounds
/// of what each frame damaged, into a backing store of device pixels at a pixel ratio, of the size at which
/// the device is held. So a stage that stays upright on a device held on its side is shown turned, as in a
/// window. It must not outlive the run.
class WindowPainter {
public:
    explicit WindowPainter(double pixelRatio);

    /// Paints what changed since the last call.
    void paint();

    /// Paints the whole stage again, as if all of it had changed.
    void paintAll();

private:
    double pixelRatio_;
    QImage backingStore_;
    QTransform placement_;
    QRect damage_;
    Lifetime lifetime_;
};

}  // namespace oblanto::bench
