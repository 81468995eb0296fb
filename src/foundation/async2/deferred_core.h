/*
 * Keeps the state, values, fault and listeners of one deferred in a form that doesn't depend on
 * its value types. Values come in and go out as a ValueList, which checks their exact types when
 * typed code reads them back. A core starts out pending, with no values and no fault, and its
 * listeners are kept in four separate lists.
 */
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/async2/deferred_fault.h"
#include "foundation/async2/value_list.h"

namespace oblanto::async2 {

// Each state is a bit of its own, so a set of states fits in one number: resolved and rejected
// together make 2 + 4 = 6.
enum class DeferredState { pending = 1, resolved = 2, rejected = 4, disposed = 8 };

[[nodiscard]] QString nameOf(DeferredState state);
[[nodiscard]] QString toString(DeferredState state);

namespace detail {

/// What the handles of one deferred share, whatever its types. Whoever calls it holds it for that long.
class DeferredCore {
public:
    using ValuesListener = std::function<void(const ValueList&)>;
    using FaultListener = std::function<void(const DeferredFault&)>;

    [[nodiscard]] DeferredState state() const { return state_; }
    [[nodiscard]] bool pending() const { return state_ == DeferredState::pending; }
    [[nodiscard]] const ValueList& values() const { return values_; }
    [[nodiscard]] const std::optional<DeferredFault>& fault() const { return fault_; }

    /// What the success listeners get.
    [[nodiscard]] ValueList pipedValues() const { return piped ? values_ : ValueList(); }

    void progresses(ValuesListener listener);
    void fullfills(ValuesListener listener);
    void fails(FaultListener listener);
    void thenFinally(std::function<void()> listener);

    void progress(const ValueList& args);
    void resolve(const ValueList& values);
    void reject(const DeferredFault& fault);
    void dispose();

    QString id;
    // While this is false, pipedValues() gives an empty list, though values() still returns what
    // is stored.
    bool piped = true;

private:
    struct Listeners {
        std::vector<ValuesListener> progress;
        std::vector<ValuesListener> success;
        std::vector<FaultListener> failure;
        std::vector<std::function<void()>> final;
    };

    template <class Listener, class... Args>
    void callUntilDisposed(const std::vector<Listener>& listeners, const Args&... args) const;

    DeferredState state_ = DeferredState::pending;
    ValueList values_;
    std::optional<DeferredFault> fault_;
    Listeners listeners_;
};

}  // namespace detail
}  // namespace oblanto::async2
