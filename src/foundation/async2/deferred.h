#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "foundation/async2/deferred_core.h"
#include "platform/signals/listener.h"

namespace oblanto::async2 {

/// The read side of a result that can report progress, and be a step of a chain. It is a cheap handle, and
/// doesn't mix with the promises of `foundation/async`.
///
/// Listeners run in order, inside the call that settles the promise, and final listeners after the others.
/// One that is added late runs at once. Each takes all of the values, or none.
template <class... Values>
class IPromise {
public:
    explicit IPromise(std::shared_ptr<detail::DeferredCore> core) : core_(std::move(core)) {}

    [[nodiscard]] const std::optional<DeferredFault>& fault() const { return core_->fault(); }
    [[nodiscard]] const ValueList& values() const { return core_->values(); }
    [[nodiscard]] DeferredState state() const { return core_->state(); }

    /// `Progress` names the types that are reported: `progresses<double>(...)`. It never runs at once.
    template <class... Progress, ListenerOf<Progress...> Listener>
    IPromise progresses(Listener listener) const {
        core_->progresses(untyped<Progress...>(std::move(listener)));
        return *this;
    }

    template <ListenerOf<Values...> Listener>
    IPromise fullfills(Listener listener) const {
        IPromise self = *this;
        self.core_->fullfills(untyped<Values...>(std::move(listener)));
        return self;
    }

    template <ListenerOf<DeferredFault> Listener>
    IPromise fails(Listener listener) const {
        IPromise self = *this;
        self.core_->fails([listener = std::move(listener)](const DeferredFault& fault) mutable {
            callListener(listener, fault);
        });
        return self;
    }

    IPromise thenFinally(std::function<void()> listener) const {
        IPromise self = *this;
        self.core_->thenFinally(std::move(listener));
        return self;
    }

    [[nodiscard]] std::shared_ptr<detail::DeferredCore> core() const { return core_; }

    friend bool operator==(const IPromise&, const IPromise&) = default;

protected:
    std::shared_ptr<detail::DeferredCore> core_;

private:
    template <class... Types, class Listener>
    static detail::DeferredCore::ValuesListener untyped(Listener listener) {
        return [listener = std::move(listener)](const ValueList& list) mutable {
            list.offerTo<Types...>(listener);
        };
    }
};

/// The write side of a promise. It settles once; later calls are ignored. Copies share the promise.
template <class... Values>
class Deferred : public IPromise<Values...> {
public:
    using IPromise<Values...>::IPromise;
    Deferred() : Deferred(std::make_shared<detail::DeferredCore>()) {}

    [[nodiscard]] IPromise<Values...> promise() const { return *this; }

    /// A label for the user's own purposes.
    [[nodiscard]] const QString& id() const { return this->core_->id; }
    void setId(const QString& id) const { this->core_->id = id; }

    /// When off, the values are stored but withheld from the success listeners, and from the next step of a
    /// chain. A listener that cannot do without them then throws an ArgumentError.
    [[nodiscard]] bool piped() const { return this->core_->piped; }
    Deferred setPiped(bool flag) const {
        this->core_->piped = flag;
        return *this;
    }

    /// Reaches the progress listeners of this moment. Settling drops those.
    template <class... Progress>
    Deferred progress(const Progress&... args) const {
        Deferred self = *this;
        self.core_->progress(AsyncUtils::unvoid(args...));
        return self;
    }

    Deferred resolve(const Values&... values) const {
        Deferred self = *this;
        self.core_->resolve(AsyncUtils::unvoid(values...));
        return self;
    }

    Deferred reject(const DeferredFault& fault) const {
        Deferred self = *this;
        self.core_->reject(fault);
        return self;
    }

    /// Drops the listeners, the values and the fault. Nothing happens on it afterwards.
    void dispose() const { this->core()->dispose(); }
};

/// What those who are handed one call it.
template <class... Values>
using IDeferred = Deferred<Values...>;

}  // namespace oblanto::async2
