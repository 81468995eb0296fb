/*
 * Clears and prints the record of pending changes.
 */
#include "toolkit/components/render/display_change_definition.h"

#include "foundation/utils/string_utils.h"
#include "platform/runtime/type_name.h"

namespace oblanto {

void DisplayChangeDefinition::reset() {
    setChildren(kNone);
    setHeight(kNone);
    setWidth(kNone);
    // The setters above raise this flag again if a value was pending, so it has to be cleared
    // after them.
    invalidated_ = false;
}

QString DisplayChangeDefinition::toString() const {
    return StringUtils::format("{ {0}, width={1}, height={2}, children={3}, invalidated={4} }",
                               qualifiedClassName(typeid(*this)), width_, height_, children_, invalidated_);
}

}  // namespace oblanto
