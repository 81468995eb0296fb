#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace oblanto {

class DisplayObject;

using DisplayObjects = std::vector<std::shared_ptr<DisplayObject>>;

/// Shows only those children of a long list that lie in a viewport. A row or column that is the item of a
/// scroll container reaches it through this.
class IScrollContainer {
public:
    virtual ~IScrollContainer() = default;

    /// Whether there is a list, even an empty one.
    [[nodiscard]] virtual bool isVirtualizing() const = 0;
    virtual void setVirtualChildren(std::optional<DisplayObjects> children) = 0;

    /// Shows `child` if it overlaps the viewport, and hides it if not; touching an edge is not enough.
    virtual void virtualizeChild(DisplayObject& child) = 0;
    virtual void virtualizeChildren() = 0;
};

}  // namespace oblanto
