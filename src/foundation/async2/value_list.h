#pragma once

#include <QString>
#include <QStringList>
#include <any>
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/utils/printed_form.h"
#include "platform/runtime/error.h"

namespace oblanto::async2 {

/// Values of any types, on their way between typed listeners and operations.
class ValueList {
public:
    template <class Value>
    void append(Value value) {
        texts_ << printedForm(value);
        values_.emplace_back(std::move(value));
    }

    void append(const ValueList& list) {
        texts_ << list.texts_;
        values_.insert(values_.end(), list.values_.begin(), list.values_.end());
    }

    [[nodiscard]] std::size_t size() const { return values_.size(); }

    /// Throws an ArgumentError unless the value at `index` is exactly a `Value`.
    template <class Value>
    [[nodiscard]] const Value& at(std::size_t index) const {
        const auto* value = index < size() ? std::any_cast<Value>(&values_[index]) : nullptr;
        if (!value) {
            throw ArgumentError("expected a " + className(typeid(Value)) + " among [" + toString() + "]");
        }
        return *value;
    }

    /// Calls `function` with the first values, read as `Values`.
    template <class... Values, class Function>
    decltype(auto) apply(Function& function) const {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>)->decltype(auto) {
            return std::invoke(function, at<Values>(Index)...);
        }
        (std::index_sequence_for<Values...>());
    }

    /// Calls `listener` with the `Values`; without them if they were withheld, or if it takes none.
    template <class... Values, class Listener>
    void offerTo(Listener& listener) const {
        if constexpr (!std::invocable<Listener&, const Values&...>) {
            listener();
        } else {
            if constexpr (std::invocable<Listener&>) {
                if (values_.empty()) {
                    listener();
                    return;
                }
            }
            apply<Values...>(listener);
        }
    }

    [[nodiscard]] QString toString() const { return texts_.join(','); }

private:
    std::vector<std::any> values_;
    QStringList texts_;
};

/// Stands for the result of an operation that returned nothing.
struct Void {};

struct AsyncUtils {
    /// The list of the arguments. A single `Void` gives the empty list; a single null is a value like any
    /// other.
    template <class... Args>
    [[nodiscard]] static ValueList unvoid(const Args&... args) {
        ValueList list;
        if constexpr (sizeof...(Args) != 1 || !(std::same_as<Args, Void> && ...)) {
            (list.append(args), ...);
        }
        return list;
    }
};

}  // namespace oblanto::async2
