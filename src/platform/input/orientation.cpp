/*
 * Derives the stage's size from the held size, the allowed aspect ratio and automatic turning, and
 * does so afresh whenever one of them is set.
 */
#include "platform/input/orientation.h"

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"

namespace oblanto {

Orientation::Orientation() : heldSize_(Stage::current().size()) {}

Orientation& Orientation::current() {
    return runLocal<Orientation>();
}

void Orientation::setAspectRatio(AspectRatio ratio) {
    aspectRatio_ = ratio;
    resizeStage();
}

void Orientation::setAutoOrients(bool automatic) {
    autoOrients_ = automatic;
    resizeStage();
}

void Orientation::setHeldSize(QSize size) {
    heldSize_ = size;
    resizeStage();
}

bool Orientation::wantsLandscape() const {
    if (aspectRatio_ != AspectRatio::Any) {
        return aspectRatio_ == AspectRatio::Landscape;
    }
    // Without automatic turning the stage keeps the shape it has now, whatever the new held size
    // is.
    return isLandscape(autoOrients_ ? heldSize_ : Stage::current().size());
}

void Orientation::resizeStage() {
    // Held at 400 by 800 with Landscape wanted, the stage becomes 800 by 400. A square is not
    // landscape, but swapping its equal sides changes nothing.
    Stage::current().setSize(wantsLandscape() == isLandscape(heldSize_) ? heldSize_ : heldSize_.transposed());
}

}  // namespace oblanto
