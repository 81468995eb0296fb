/*
 * Carries changes through the display tree: up the parents as flags and dropped caches, until the
 * stage asks for a frame, and down the children when a subtree joins or leaves the stage.
 * contentChanged resets the most, appearanceChanged keeps the object's own bounds and layer, and
 * interiorChanged is what a parent gets from a child. Rarely used state sits in extras_, which the
 * first call of extras() makes.
 */
#include "platform/display/display_object.h"

#include "platform/display/display_extras.h"
#include "platform/display/stage.h"
#include "platform/runtime/frame_loop.h"

namespace oblanto {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    if (extras_ && extras_->mask) {
        // The mask may outlive this object. Its back pointer goes first, or appearanceChanged
        // would report to the object being destroyed.
        extras_->mask->extras().masked = nullptr;
        extras_->mask->appearanceChanged();
    }
}

bool DisplayObject::contains(const DisplayObject& object) const {
    const DisplayObject* ancestor = &object;
    while (ancestor && ancestor != this) {
        ancestor = ancestor->parent_;
    }
    return ancestor != nullptr;
}

void DisplayObject::removeFromParent() {
    if (parent_) {
        parent_->removeChildAt(parent_->childIndex(*this).value());
    }
}

std::vector<std::shared_ptr<DisplayObject>> DisplayObject::ancestry() {
    std::vector<std::shared_ptr<DisplayObject>> objects;
    for (DisplayObject* object = this; object; object = object->parent_) {
        objects.push_back(sharedOf(object));
    }
    return objects;
}

Signal<>& DisplayObject::addedToStage() {
    return extras().addedToStage;
}

Signal<>& DisplayObject::removedFromStage() {
    return extras().removedFromStage;
}

// The tree has changed already, and listeners may change it again, so each object compares itself with its
// parent at the moment at which it is reached.
void DisplayObject::followParentOntoStage() {
    const bool onStage = parent_ && parent_->onStage_;
    if (onStage == onStage_) {
        return;
    }
    onStage_ = onStage;
    if (onStage) {
        stage_ = parent_->stage_;
    } else if (stage_->focus().get() == this) {
        stage_->setFocus(nullptr);
    }
    if (extras_) {
        (onStage ? extras_->addedToStage : extras_->removedFromStage).dispatch();
    }
    // A copy, since listeners may add or remove children during the loop; it also keeps removed
    // ones alive until the loop ends.
    for (const auto& child : std::vector(children().begin(), children().end())) {
        child->followParentOntoStage();
    }
    // Cleared last, so that stage() still answers in the listeners. onStage_ is read anew because
    // a listener may have put the object back.
    if (!onStage_) {
        stage_ = nullptr;
    }
}

void DisplayObject::contentChanged() {
    if (extras_) {
        extras_->layer.discard();
    }
    boundsChanged();
    appearanceChanged();
}

void DisplayObject::boundsChanged() {
    for (DisplayObject* object = this; object; object = object->parent_) {
        object->boundsValid_ = false;
    }
}

void DisplayObject::appearanceChanged() {
    damaged_ = true;
    extentValid_ = false;
    reportUpward();
}

void DisplayObject::interiorChanged() {
    damagedInside_ = true;
    extentValid_ = false;
    if (extras_) {
        extras_->layer.discard();
    }
    // While the object is hidden, the flag stays set but goes no further up. A mask reports even
    // then, since its content shapes what another object shows.
    if (visible_ || extrasOrDefault().masked) {
        reportUpward();
    }
}

void DisplayObject::reportUpward() {
    if (DisplayObject* masked = extrasOrDefault().masked) {
        masked->appearanceChanged();
    }
    if (parent_) {
        parent_->interiorChanged();
    } else if (stage_ == this && !stage_->markingForThisFrame_) {
        FrameLoop::current().requestFrame();
    }
}

InputSignals& DisplayObject::input() {
    if (!input_) {
        input_ = std::make_unique<InputSignals>();
    }
    return *input_;
}

DisplayObject::Extras& DisplayObject::extras() {
    if (!extras_) {
        extras_ = std::make_unique<Extras>();
    }
    return *extras_;
}

const DisplayObject::Extras& DisplayObject::extrasOrDefault() const {
    static const Extras none;
    return extras_ ? *extras_ : none;
}

}  // namespace oblanto
