#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/shape.h"

namespace oblanto {

/// A shape that takes touches and holds children, which are painted over its own drawing from first to last.
/// Children can be added in a constructor.
class Sprite : public Shape {
public:
    Sprite();
    ~Sprite() override;

    /// Puts `child` on top, taking it from the parent that it had, and returns it. Throws ArgumentError for
    /// null, and for this sprite or one of its ancestors.
    template <std::derived_from<DisplayObject> T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAt(child, numChildren());
        return child;
    }

    /// The same at `index`, where 0 is the back. An index past the end means the top.
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);

    /// Does nothing if `child` is null or not a child of this sprite.
    void removeChild(const std::shared_ptr<DisplayObject>& child);
    void removeChildAt(int index);
    void removeChildren();

    [[nodiscard]] std::span<const std::shared_ptr<DisplayObject>> children() const final { return children_; }
    [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
    /// Throws ArgumentError if there is no such child.
    [[nodiscard]] std::shared_ptr<DisplayObject> childAt(int index) const;
    [[nodiscard]] std::optional<int> childIndex(const DisplayObject& child) const;

private:
    void moveChild(DisplayObject& child, int index);

    std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace oblanto
