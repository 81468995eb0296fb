#pragma once

#include <memory>

#include "toolkit/components/component.h"
#include "toolkit/components/layout/limit.h"
#include "toolkit/components/render/render_synchronizer.h"

namespace oblanto {

/// What all containers share: an inner holder for their content, an optional synchronizer that their changes
/// invalidate, and the frame of a draw pass.
class ContainerBase : public Component {
public:
    /// Does nothing unless something is pending.
    void draw(bool force = false) override;

    /// Ends every draw, with the container's own surface to paint on, beneath its content.
    [[nodiscard]] Signal<Drawing&, DisplayObject&>& postRender() { return postRender_; }

    /// May be null. It is held as a hidden child.
    [[nodiscard]] const std::shared_ptr<RenderSynchronizer>& synchronizer() const { return synchronizer_; }
    virtual void setSynchronizer(std::shared_ptr<RenderSynchronizer> synchronizer);

    /// Takes all children off the display, and disposes the synchronizer.
    void dispose() override;

protected:
    explicit ContainerBase(TaggedSize taggedSize);

    /// Applies what is pending. The old children have left the holder if a child count is.
    virtual void layOut() = 0;

    /// Takes the children of the last draw out of the holder, before a draw with a pending child count.
    virtual void dropOldChildren() { container_->removeChildren(); }

    /// Runs after `postRender`.
    virtual void finishDraw() {}

    /// What a draw is about to apply, for the debug trace.
    [[nodiscard]] virtual QString describeWork() const { return "pending=" + pending().toString(); }

    [[nodiscard]] Sprite& holder() const { return *container_; }

    /// Asks the synchronizer, if there is one, for a pass.
    void requestRender();

    /// The least and the most that a side may measure.
    struct Limits {
        Length min;
        Length max;
    };
    static constexpr Limits kNoLimits{kNoMinimum, kNoMaximum};

    /// Stores a limit unless it comes to the same pixels. That makes nothing pending, so it takes effect with
    /// the next draw that has another cause.
    void setLimit(Length& limit, Length value, Qt::Orientation axis);
    [[nodiscard]] int limited(int pixels, const Limits& limits, Qt::Orientation axis) const;

    void widthRequested(Length /*width*/) override { requestRender(); }
    void heightRequested(Length /*height*/) override { requestRender(); }

private:
    [[nodiscard]] int pixelsOf(Length limit, Qt::Orientation axis) const;

    std::shared_ptr<Sprite> container_ = std::make_shared<Sprite>();
    std::shared_ptr<RenderSynchronizer> synchronizer_;
    Signal<Drawing&, DisplayObject&> postRender_;
};

}  // namespace oblanto
