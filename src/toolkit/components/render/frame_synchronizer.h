#pragma once

#include "foundation/interfaces/i_disposable.h"
#include "foundation/interfaces/i_invalidateable.h"
#include "foundation/interfaces/i_resettable.h"
#include "platform/signals/connection.h"
#include "platform/signals/lifetime.h"
#include "toolkit/components/render/i_drawable.h"

namespace oblanto {

/// Draws an element on each of the next few frames after it was invalidated, on the stage or off it. It is a
/// member of the element that it draws: `FrameSynchronizer synchronizer_{*this, 5};`.
class FrameSynchronizer : public IInvalidateable, public IResettable, public IDisposable {
public:
    explicit FrameSynchronizer(IDrawable& drawable, int numFrames = 1);

    /// Starts a run of `numFrames` draws, unless one has been started and not reset.
    void invalidate() override;
    [[nodiscard]] bool invalidated() const override { return invalidated_; }

    /// Lets the next `invalidate` start a new run. Unless `immediate`, the current one goes on drawing.
    void reset(bool immediate) override;

    /// Already true inside the last draw of a run.
    [[nodiscard]] bool done() const { return remainingFrames_ <= 0; }
    [[nodiscard]] int remainingFrames() const { return remainingFrames_; }

    /// Also restarts the count of a run in progress.
    void setNumFrames(int numFrames) { numFrames_ = remainingFrames_ = numFrames; }

    /// Stops for good.
    void dispose() override;

private:
    void countFrame();

    IDrawable* drawable_;
    int numFrames_;
    int remainingFrames_ = 0;
    bool invalidated_ = false;
    ScopedConnection tick_;
    Lifetime lifetime_;
};

}  // namespace oblanto
