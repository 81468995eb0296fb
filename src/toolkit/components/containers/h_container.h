#pragma once

#include <memory>

#include "toolkit/components/containers/list_container.h"

namespace oblanto {

/// A row of children, left to right, or a grid if it wraps. By default they fill its height, without gaps.
///
/// It is as wide as its children, whatever width is set. Without a height it takes that of its first child,
/// and a child that is too high is cut down.
class HContainer : public ListContainer {
public:
    explicit HContainer(DisplayObjects items = {}, double wrapWidth = 0,
                        std::shared_ptr<RenderSynchronizer> synchronizer = nullptr);

    /// In pixels; 0 is no wrapping. The children of one line are taken to be equally high. It makes nothing
    /// pending.
    [[nodiscard]] double wrapWidth() const { return wrapWidth_; }
    void setWrapWidth(double width) { wrapWidth_ = width; }

    /// A row draws itself on its synchronizer's `render`.
    void setSynchronizer(std::shared_ptr<RenderSynchronizer> synchronizer) final;

private:
    void layOut() override;
    /// Without a height, the first child is measured against the row's own height, in which no child of the
    /// last pass may count.
    [[nodiscard]] bool keepsLeadingChildren() const override { return pending().hasHeight(); }
    void sizeChild(DisplayObject& child, const LayoutDefinition& layout);
    /// Puts `child` at `cursor` or on the next line, and moves `cursor` past it.
    void placeChild(DisplayObject& child, const LayoutDefinition& layout, QPointF& cursor) const;

    double wrapWidth_;
    ScopedConnection render_;
};

}  // namespace oblanto
