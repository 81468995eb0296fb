#pragma once

#include <QPointF>
#include <optional>

#include "foundation/interfaces/i_disposable.h"
#include "platform/display/sprite.h"
#include "toolkit/components/containers/recent_samples.h"

namespace oblanto {

class Reader;
class ZoomContainer;

/// The strip in which all cells lie side by side. It follows one finger, panning a zoomed page first and
/// moving only by what is left over. On release it chooses a page, once, and eases onto it. At rest it
/// doesn't tick.
class PageContainer : public Sprite, public IDisposable {
public:
    /// `reader` must dispose the strip before going away.
    explicit PageContainer(Reader& reader);

    [[nodiscard]] bool moving() const { return moving_; }
    /// Tells the current cells.
    void setMoving(bool moving);

    /// Whether a finger is being followed.
    [[nodiscard]] bool tracking() const { return finger_.has_value(); }
    [[nodiscard]] bool backwardSwipe() const;
    [[nodiscard]] bool forwardSwipe() const;

    /// Lines the current cells up with the viewport at once.
    void positionAtCurrentItem() { setFrameOffset(0); }

    void removeFrameHandler() { frames_.disconnect(); }
    void dispose() override;

private:
    struct FollowedFinger {
        int id = 0;
        QPointF position;
        QPointF sampledAt;
    };

    void onTouchBegin(const TouchEvent& event);
    void onTouchEnd();
    void onEnterFrame();

    void updateVelocity();
    void updateMovement();
    void chooseTarget();
    void slowDown();
    void stop();
    void updateLocation();
    void moveZoomed(double distance);
    void virtualize();

    [[nodiscard]] ZoomContainer& zoom() const;
    /// How far the current cells are to the right of the viewport.
    [[nodiscard]] double frameOffset() const;
    void setFrameOffset(double offset);

    Reader& reader_;
    std::optional<FollowedFinger> finger_;
    RecentSamples<QPointF> velocity_{{0, 0}};
    bool moving_ = false;
    /// The strip's x when the window of loaded cells was last looked at.
    int virtualizedAt_ = 0;
    ScopedConnection frames_;
};

}  // namespace oblanto
