#pragma once

#include "foundation/interfaces/i_disposable.h"
#include "foundation/interfaces/i_invalidateable.h"
#include "platform/display/display_object.h"

namespace oblanto {

/// Turns any number of invalidations, and every new stage size, into one `render` before the next frame is
/// painted. A screen holds it as a hidden child; while that is off the stage, an invalidation waits.
class RenderSynchronizer : public DisplayObject, public IInvalidateable, public IDisposable {
public:
    RenderSynchronizer();

    /// Invalidations that its listeners cause are dropped, so one pass never asks for another.
    [[nodiscard]] Signal<>& render() { return render_; }

    void invalidate() override;
    [[nodiscard]] bool invalidated() const override { return invalidated_; }

    /// Withdraws the wish for a pass.
    void reset() { invalidated_ = false; }

    void dispose() override;

private:
    void joinStage();
    void renderIfInvalidated();

    Signal<> render_;
    bool invalidated_ = false;
    bool rendering_ = false;
    ScopedConnection stageResize_;
    ScopedConnection stageRender_;
};

}  // namespace oblanto
