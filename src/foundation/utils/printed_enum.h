#pragma once

#include <QString>

#include "foundation/utils/string_utils.h"
#include "platform/runtime/type_name.h"

namespace oblanto {

/// The printed form of a member of an enumeration that has a `nameOf`.
template <class Enum, class Value>
[[nodiscard]] QString printedEnum(Enum member, const Value& value) {
    return StringUtils::format("{ {0} name={1}, value={2} }", qualifiedClassName(typeid(Enum)),
                               nameOf(member), value);
}

}  // namespace oblanto
