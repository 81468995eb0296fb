/*
 * Keeps an ordered list of shared children and, in step with it, each child's plain pointer back
 * to its parent. Adding takes the child from its old parent first, while adding it to the same
 * parent only reorders it. List and pointer are both up to date before the child follows its
 * parent's place on the stage.
 */
#include "platform/display/sprite.h"

#include <algorithm>

#include "platform/runtime/error.h"

namespace oblanto {

Sprite::Sprite() {
    setTouchEnabled(true);
}

Sprite::~Sprite() {
    // Children are shared and may outlive the sprite, so their pointers back to it are cleared.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child || child->contains(*this)) {
        throw ArgumentError("A child must be neither null, nor the sprite itself, nor one of its ancestors");
    }
    if (child->parent_ == this) {
        moveChild(*child, index);
        return;
    }
    // A listener to the removal may put the child somewhere else.
    while (child->parent_) {
        child->removeFromParent();
    }
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child->parent_ = this;
    boundsChanged();
    child->appearanceChanged();
    child->followParentOntoStage();
}

void Sprite::moveChild(DisplayObject& child, int index) {
    const auto from = children_.begin() + childIndex(child).value();
    // The child is already counted here, so the top is the last index: in A B C D, moving B to 4
    // clamps to 3 and gives A C D B.
    const auto to = children_.begin() + std::clamp(index, 0, numChildren() - 1);
    if (from == to) {
        return;
    }
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    child.appearanceChanged();
}

void Sprite::removeChild(const std::shared_ptr<DisplayObject>& child) {
    if (child && child->parent_ == this) {
        child->removeFromParent();
    }
}

void Sprite::removeChildAt(int index) {
    // Holds the child through the erase, which may drop the last other reference to it.
    const auto child = childAt(index);
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    vacated_ |= std::exchange(child->paintedExtent_, {});
    boundsChanged();
    interiorChanged();
    child->followParentOntoStage();
}

void Sprite::removeChildren() {
    // A copy, since each removal changes the list itself; removeChild passes over a child that has
    // left in the meantime.
    const auto leaving = children_;
    for (auto child = leaving.rbegin(); child != leaving.rend(); ++child) {
        removeChild(*child);
    }
}

std::shared_ptr<DisplayObject> Sprite::childAt(int index) const {
    if (index < 0 || index >= numChildren()) {
        throw ArgumentError(QString("There is no child at index %1").arg(index));
    }
    return children_[index];
}

std::optional<int> Sprite::childIndex(const DisplayObject& child) const {
    // From the top, where most children come and go.
    for (int index = numChildren() - 1; index >= 0; --index) {
        if (children_[index].get() == &child) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace oblanto
