#pragma once

#include <any>
#include <functional>
#include <list>
#include <memory>
#include <optional>

#include "foundation/async/fault.h"

namespace oblanto {

enum class PromiseState { PENDING = 0, RESOLVED = 1, REJECTED = 2, ABORTED = 3 };

namespace detail {

/// The state that a promise's handles share. The values are a tuple, whose type only the handles know.
class PromiseCore : public std::enable_shared_from_this<PromiseCore> {
public:
    using Step = std::function<std::shared_ptr<PromiseCore>(const std::any&)>;

    [[nodiscard]] PromiseState state() const { return state_; }
    [[nodiscard]] const std::any& outcome() const { return outcome_; }
    [[nodiscard]] const std::optional<Fault>& fault() const { return fault_; }

    void fullfills(std::function<void(const std::any&)> listener);
    void fails(std::function<void(const Fault&)> listener);
    void thenFinally(std::function<void()> listener);

    /// The promise of `step`, run on the values of `source`.
    [[nodiscard]] static std::shared_ptr<PromiseCore> pipe(std::shared_ptr<PromiseCore> source, Step step);

private:
    friend class Settler;

    void settle(PromiseState state);
    void deliverOutcome();
    void deliverFinally();

    PromiseState state_ = PromiseState::PENDING;
    std::any outcome_;
    std::optional<Fault> fault_;
    bool pipeline_ = false;
    std::list<Step> steps_;
    std::list<std::function<void(const std::any&)>> resolveListeners_;
    std::list<std::function<void(const Fault&)>> rejectListeners_;
    std::list<std::function<void()>> finalListeners_;
};

/// The right to settle a promise. A promise that has lost it can never settle, and is aborted.
class Settler : public std::enable_shared_from_this<Settler> {
public:
    Settler() = default;
    Settler(const Settler&) = delete;
    Settler& operator=(const Settler&) = delete;
    ~Settler() { abort(); }

    [[nodiscard]] const std::shared_ptr<PromiseCore>& core() const { return core_; }

    void resolve(std::any values);
    void reject(Fault fault);
    void abort();
    void setOutcome(std::any values);
    void setFault(Fault fault);

    /// Settles as `source` does.
    void follow(PromiseCore& source);

private:
    std::shared_ptr<PromiseCore> core_ = std::make_shared<PromiseCore>();
};

}  // namespace detail
}  // namespace oblanto
