#pragma once

#include <functional>
#include <map>
#include <utility>

#include "foundation/async2/deferred.h"
#include "foundation/interfaces/i_disposable.h"
#include "foundation/utils/unprocessed.h"
#include "platform/signals/signal.h"

namespace oblanto::async2 {

/// Turns the events of one operation into the progress and the outcome of a deferred. The first event that
/// settles it ends all listening. A processor turns an event into the value or the fault; without one, that
/// is the event itself. Naming an event again replaces what was said about it.
template <class... Values>
class DeferredDispatcher : public IDisposable {
public:
    [[nodiscard]] const IDeferred<Values...>& deferred() const { return deferred_; }

    template <class... Event, ListenerOf<Event...> Processor = Unprocessed>
    DeferredDispatcher& progressOn(Signal<Event...>& event, Processor processor = {}) {
        return on(event, [this, processor](const Event&... values) mutable {
            Deferred(deferred_).progress(callListener(processor, values...));
        });
    }

    template <class... Event, ListenerOf<Event...> Processor = Unprocessed>
    DeferredDispatcher& resolveOn(Signal<Event...>& event, Processor processor = {}) {
        return on(event, [this, processor](const Event&... values) mutable {
            const auto deferred = stopListening();
            if constexpr (sizeof...(Values) == 0) {
                callListener(processor, values...);
                deferred.resolve();
            } else {
                deferred.resolve(callListener(processor, values...));
            }
        });
    }

    template <class... Event, ListenerOf<Event...> Processor = Unprocessed>
    DeferredDispatcher& rejectOn(Signal<Event...>& event, Processor processor = {}) {
        return on(event, [this, processor](const Event&... values) mutable {
            stopListening().reject(callListener(processor, values...));
        });
    }

    void dispose() override { stopListening().dispose(); }

private:
    template <class... Event, class Handler>
    DeferredDispatcher& on(Signal<Event...>& event, Handler handler) {
        handlers_[&event] = event.add(lifetime_, std::move(handler));
        return *this;
    }

    /// Returns a handle of its own, since the deferred's listeners may destroy this object.
    Deferred<Values...> stopListening() {
        handlers_.clear();
        return deferred_;
    }

    Deferred<Values...> deferred_;
    std::map<const void*, ScopedConnection> handlers_;
    Lifetime lifetime_;
};

/// What those who are handed one call it.
template <class... Values>
using IDeferredDispatcher = DeferredDispatcher<Values...>;

}  // namespace oblanto::async2
