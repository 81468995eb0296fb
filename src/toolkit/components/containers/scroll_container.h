#pragma once

#include <memory>
#include <optional>

#include "toolkit/components/containers/container.h"
#include "toolkit/components/containers/i_scroll_container.h"
#include "toolkit/components/containers/recent_samples.h"

namespace oblanto {

/// A container whose size is a viewport on its item. The content follows a finger, glides on after it, and
/// springs back from beyond its ends. Motion is counted in pixels per frame, and at rest nothing ticks.
///
/// A side whose size is not set grows to the item, and has nothing to scroll.
class ScrollContainer : public Container, public IScrollContainer {
public:
    static constexpr Qt::Orientation SCROLL_HORIZONTAL = Qt::Horizontal;
    static constexpr Qt::Orientation SCROLL_VERTICAL = Qt::Vertical;

    explicit ScrollContainer(Qt::Orientations direction, std::shared_ptr<DisplayObject> item = nullptr,
                             const LayoutDefinition& layout = {},
                             std::shared_ptr<RenderSynchronizer> synchronizer = nullptr);

    /// Even with nothing pending, it makes a content that lies beyond an end spring back.
    void draw(bool force = false) override;

    [[nodiscard]] bool isVirtualizing() const override { return virtualChildren_ != nullptr; }
    void setVirtualChildren(std::optional<DisplayObjects> children) override;
    /// The list that it has, given again, is kept without a copy.
    void setVirtualChildren(const DisplayObjects& children);
    void setVirtualChildren(DisplayObjects&& children);
    void virtualizeChild(DisplayObject& child) override;
    void virtualizeChildren() override;

    /// Glides to one of the virtual children: its left edge comes to the viewport's middle, or it is centred
    /// vertically. An index beyond the last child means the last; without such a child nothing happens.
    void setIndex(int index);

    /// Where the content lies in the viewport; it is negative once scrolled.
    [[nodiscard]] QPointF contentPosition() const { return holder().position(); }

    void dispose() override;

protected:
    [[nodiscard]] QSizeF shownSize() const override { return viewport_; }
    void expandToPendingSize() override;

private:
    void beginDrag(QPointF pointer);
    void endDrag();
    void startFrames();

    void runFrame();
    void followPointer();
    /// Works out a frame's velocity while no finger is down, and stops the frames when it has died away.
    void coast();
    void seek(Qt::Orientation axis);
    void springBack(Qt::Orientation axis);
    /// For an axis on which there is nothing to scroll.
    void putBack(Qt::Orientation axis);
    void updateVisibility(QPointF contentCorner);

    [[nodiscard]] QRectF contentRect() const;

    Qt::Orientations direction_;
    QSize viewport_{0, 0};
    /// Shared with a visibility pass, so that a list set meanwhile leaves the pass its own.
    std::shared_ptr<const DisplayObjects> virtualChildren_;
    QPointF virtualizedAt_;
    bool movedSinceVirtualizing_ = false;
    /// The child that is being sought.
    std::optional<int> target_;
    QPointF velocity_;
    /// While a finger is down: how it has moved, and where it was.
    RecentSamples<QPointF> fingerMoves_{QPointF()};
    QPointF pointer_;
    ScopedConnection dragEnd_;
    ScopedConnection frames_;
};

}  // namespace oblanto
