#pragma once

#include <memory>
#include <vector>

#include "platform/injection/injector.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// The frame of a composition root: an injector, the table from signals to commands, and the mediators.
class SignalContext {
public:
    [[nodiscard]] Injector& injector() { return injector_; }

    /// Makes the one `SignalClass` injectable. Each of its dispatches creates a `Command` from the
    /// dispatched values and its dependencies, and calls `execute`. A command lives on only through the work
    /// that it waits for.
    template <class SignalClass, class Command>
    void mapCommand() {
        injector_.mapSingleton<SignalClass>();
        runOn<Command>(*injector_.get<SignalClass>());
    }

    /// Creates a mediator, which lives as long as the context, and calls its `onRegister`.
    template <class Mediator>
    void mapMediator() {
        const auto mediator = injector_.create<Mediator>();
        mediators_.push_back(mediator);
        mediator->onRegister();
    }

private:
    template <class Command, class... Values>
    void runOn(Signal<Values...>& signal) {
        signal.add(lifetime_,
                   [this](const Values&... values) { injector_.create<Command>(values...)->execute(); });
    }

    Injector injector_;
    std::vector<std::shared_ptr<void>> mediators_;
    Lifetime lifetime_;
};

}  // namespace oblanto
