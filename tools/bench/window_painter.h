#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>

#include "platform/signals/signal.h"

namespace oblanto::bench {

/// Paints the stage of the current run through the window's own painting code, without a window: the bounds
/// of what each frame damaged, into a backing store of device pixels at a pixel ratio. A stage on its side is
/// shown a quarter turned, as in a window that is held the other way. It must not outlive the run.
class WindowPainter {
public:
    explicit WindowPainter(double pixelRatio, bool onItsSide = false);

    /// Paints what changed since the last call.
    void paint();

private:
    double pixelRatio_;
    bool onItsSide_;
    QImage backingStore_;
    QTransform placement_;
    QRect damage_;
    Lifetime lifetime_;
};

}  // namespace oblanto::bench
