/*
 * Adapts a callable to the observer interface of dialog handles, by storing it in a std::function
 * that update calls with the response.
 */
#pragma once

#include <functional>
#include <memory>

#include "core/modal/modal_response.h"
#include "platform/signals/listener.h"

namespace oblanto {

/// Passes a dialog's response on to a callback:
///
///     modal->requestConfirm(question)->add(Observer::of(keepAlive([this](ModalResponse answer) { ... })));
class Observer : public IObserver<ModalResponse> {
public:
    explicit Observer(std::function<void(const ModalResponse&)> callback) : callback_(std::move(callback)) {}

    // The callback must be copyable even though it is moved in, because std::function requires
    // that of its target.
    template <ListenerOf<ModalResponse> Callback>
    [[nodiscard]] static std::shared_ptr<Observer> of(Callback callback) {
        return std::make_shared<Observer>(
            [callback = std::move(callback)](const ModalResponse& response) mutable {
                callListener(callback, response);
            });
    }

    void update(const ModalResponse& response) override { callback_(response); }

private:
    std::function<void(const ModalResponse&)> callback_;
};

}  // namespace oblanto
