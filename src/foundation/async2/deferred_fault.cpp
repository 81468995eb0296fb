/*
 * Prints a fault with its class name, its reason, which may be empty, and the wrapped source.
 */
#include "foundation/async2/deferred_fault.h"

#include "foundation/utils/string_utils.h"

namespace oblanto::async2 {

QString DeferredFault::toString() const {
    return StringUtils::format("{ {0} reason={1}, source={2} }", qualifiedClassName(typeid(*this)), reason_,
                               source_);
}

}  // namespace oblanto::async2
