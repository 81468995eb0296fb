#pragma once

#include <QImage>
#include <QRect>

#include "platform/signals/signal.h"

namespace oblanto::bench {

/// Paints the stage of the current run as a window at a device pixel ratio does, without a window: the
/// bounds of what each frame damaged, into a backing store of device pixels with that ratio, under the scale
/// of 1 / ratio that the scene graph gives the stage's item. At ratio 1 it leaves the painting to the stage's
/// own frame, as the rows without a ratio do. It must not outlive the run.
class WindowPainter {
public:
    explicit WindowPainter(double pixelRatio);

    /// Paints what changed since the last call.
    void paint();

private:
    double pixelRatio_;
    QImage backingStore_;
    QRect damage_;
    Lifetime lifetime_;
};

}  // namespace oblanto::bench
