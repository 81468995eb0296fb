/*
 * Turns mangled type names into readable ones, falling back to the mangled name if that fails.
 */
#include "platform/runtime/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace oblanto {

QString qualifiedClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return QString::fromUtf8(name ? name.get() : type.name());
}

QString className(const std::type_info& type) {
    // Template arguments go first, since they may hold "::" too: "oblanto::Signal<oblanto::Error>"
    // gives "Signal".
    return qualifiedClassName(type).section('<', 0, 0).section("::", -1);
}

}  // namespace oblanto
