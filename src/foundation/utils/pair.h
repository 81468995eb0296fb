#pragma once

#include <QString>

#include "foundation/utils/string_utils.h"

namespace oblanto {

/// A key with its value, printed as "key=value".
template <class Key, class Value>
struct Pair {
    Key key;
    Value value;

    [[nodiscard]] QString toString() const { return formatString("{0}={1}", key, value); }

    friend bool operator==(const Pair&, const Pair&) = default;
};

template <class Key, class Value>
Pair(Key, Value) -> Pair<Key, Value>;

}  // namespace oblanto
