#pragma once

#include <QStringList>
#include <any>
#include <concepts>
#include <vector>

#include "foundation/utils/fault_utils.h"

namespace oblanto {

/// Why a promise was rejected: a list of values, usually of one. They come from anywhere along a chain, so a
/// listener asks for the type that it knows:
///
///     if (fault.has<AsyncTimeoutEvent>()) ...
class Fault {
public:
    Fault() = default;

    template <class Value>
    Fault(Value value) {
        append(std::move(value));
    }

    template <class Value>
    Fault& append(Value value) {
        texts_ << FaultUtils::getFault(value);
        values_.emplace_back(std::move(value));
        return *this;
    }

    [[nodiscard]] std::size_t size() const { return values_.size(); }

    /// The value at `index` if it is exactly a `Value`, else null.
    template <class Value>
    [[nodiscard]] const Value* at(std::size_t index) const {
        return index < values_.size() ? std::any_cast<Value>(&values_[index]) : nullptr;
    }

    /// The first value that is exactly a `Value`, or null.
    template <class Value>
    [[nodiscard]] const Value* find() const {
        for (const std::any& each : values_) {
            if (const auto* value = std::any_cast<Value>(&each)) {
                return value;
            }
        }
        return nullptr;
    }

    template <class Value>
    [[nodiscard]] bool has() const {
        return find<Value>() != nullptr;
    }

    /// Whether `value`, such as a member of a fault enumeration, is among the values.
    template <std::equality_comparable Value>
    [[nodiscard]] bool is(const Value& value) const {
        return has<Value>() && *find<Value>() == value;
    }

    /// The text of each value.
    [[nodiscard]] const QStringList& texts() const { return texts_; }
    [[nodiscard]] QString toString() const { return texts_.join(','); }

private:
    std::vector<std::any> values_;
    QStringList texts_;
};

}  // namespace oblanto
