/*
 * Collects requests in a flag, asks the stage for a render, and answers the stage's signal with
 * one dispatch to its own listeners. The stage's signals are connected on joining it and
 * disconnected on leaving.
 */
#include "toolkit/components/render/render_synchronizer.h"

#include <QScopeGuard>

#include "platform/display/stage.h"

namespace oblanto {

RenderSynchronizer::RenderSynchronizer() {
    DisplayObject::setVisible(false);
    addedToStage().add(lifetime_, [this] { joinStage(); });
    removedFromStage().add(lifetime_, [this] {
        stageResize_.disconnect();
        stageRender_.disconnect();
    });
}

void RenderSynchronizer::invalidate() {
    if (invalidated_ || rendering_) {
        return;
    }
    invalidated_ = true;
    if (stage() != nullptr) {
        stage()->invalidate();
    }
}

void RenderSynchronizer::dispose() {
    lifetime_.end();
    render_.removeAll();
}

void RenderSynchronizer::joinStage() {
    stageResize_ = stage()->resize().add(lifetime_, [this] { invalidate(); });
    stageRender_ = stage()->render().add(lifetime_, [this] { renderIfInvalidated(); });
    // A request made off the stage has only set the flag, so the stage is asked now.
    if (invalidated_) {
        stage()->invalidate();
    }
}

void RenderSynchronizer::renderIfInvalidated() {
    if (invalidated_) {
        rendering_ = true;
        // Both flags fall after the dispatch, even if a listener throws. `rendering_` keeps
        // blocking requests when a listener calls `reset` during the pass.
        const auto finish = qScopeGuard([this] { invalidated_ = rendering_ = false; });
        render_.dispatch();
    }
}

}  // namespace oblanto
