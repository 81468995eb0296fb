#pragma once

#include <QString>
#include <typeinfo>

namespace oblanto {

/// The name of a class with its namespaces, such as "oblanto::Bundle".
[[nodiscard]] QString qualifiedClassName(const std::type_info& type);

/// The name of a class without its namespaces and template arguments, such as "Bundle".
[[nodiscard]] QString className(const std::type_info& type);

}  // namespace oblanto
