#pragma once

#include "core/app/i_context_view.h"
#include "platform/injection/signal_context.h"

namespace oblanto {

/// The composition root: says which class serves each interface, and then starts the application mediator.
class AppContext : public SignalContext {
public:
    explicit AppContext(IContextView& contextView) : contextView_(contextView) { startup(); }

private:
    void startup();

    IContextView& contextView_;
};

}  // namespace oblanto
