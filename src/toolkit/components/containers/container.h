#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "toolkit/components/containers/container_base.h"
#include "toolkit/components/layout/layout_definition.h"

namespace oblanto {

/// A box around one item, with margins and an optional background. Every screen and dialog is one.
///
/// A side whose size is not set grows to fit the item and its margins, and never shrinks. An item that is too
/// large overflows to the right or the bottom.
class Container : public ContainerBase {
public:
    explicit Container(std::shared_ptr<DisplayObject> item = nullptr, const LayoutDefinition& layout = {},
                       std::shared_ptr<RenderSynchronizer> synchronizer = nullptr);

    /// May be null. A new item replaces the old one on the display at the next draw.
    [[nodiscard]] const std::shared_ptr<DisplayObject>& item() const { return item_; }
    void setItem(std::shared_ptr<DisplayObject> item);

    /// The item's margins, read at each draw. Changing them makes nothing pending.
    [[nodiscard]] LayoutDefinition& layout() { return layout_; }
    void setLayout(const LayoutDefinition& layout);

    /// May be null. Every draw stretches it behind all else.
    [[nodiscard]] const std::shared_ptr<DisplayObject>& background() const { return background_; }
    void setBackground(std::shared_ptr<DisplayObject> background) { background_ = std::move(background); }

    [[nodiscard]] Length minWidth() const { return widths_.min; }
    [[nodiscard]] Length maxWidth() const { return widths_.max; }
    [[nodiscard]] Length minHeight() const { return heights_.min; }
    [[nodiscard]] Length maxHeight() const { return heights_.max; }
    void setMinWidth(Length width) { setLimit(widths_.min, width, Qt::Horizontal); }
    void setMaxWidth(Length width) { setLimit(widths_.max, width, Qt::Horizontal); }
    void setMinHeight(Length height) { setLimit(heights_.min, height, Qt::Vertical); }
    void setMaxHeight(Length height) { setLimit(heights_.max, height, Qt::Vertical); }

    /// Places the item without sizing anything. Outside a draw, an item that fills an axis goes to 0 on it.
    void layoutItem();

    /// Disposes the item too, and so the whole tree below.
    void dispose() override;

protected:
    Container(TaggedSize taggedSize, std::shared_ptr<DisplayObject> item, const LayoutDefinition& layout,
              std::shared_ptr<RenderSynchronizer> synchronizer);

    /// Makes this the root of a screen or dialog: it gets a synchronizer, and `layoutMethod` runs once it is
    /// on the stage, after each of its own changes, and for every new stage size. The method sizes the
    /// container and its parts, and calls `draw`.
    void layOutOnRender(std::function<void()> layoutMethod);

    // The steps of a draw, in order.
    virtual void normalizePendingSize();
    virtual void resizeItem();
    virtual void expandToPendingSize();

private:
    void layOut() final;
    void finishDraw() final;
    [[nodiscard]] QString describeWork() const final;

    std::shared_ptr<DisplayObject> item_;
    LayoutDefinition layout_;
    std::shared_ptr<DisplayObject> background_;
    std::shared_ptr<DisplayObject> shownBackground_;
    Limits widths_ = kNoLimits;
    Limits heights_ = kNoLimits;
};

}  // namespace oblanto
