/*
 * Clears and describes the reader's record of pending changes.
 */
#include "reader/reader_change_definition.h"

#include "foundation/utils/string_utils.h"

namespace oblanto {

void ReaderChangeDefinition::reset() {
    DisplayChangeDefinition::reset();
    // An empty mode means that none was requested, which differs from NONE; Reader::mode() then
    // falls back to the applied one.
    mode_.reset();
}

QString ReaderChangeDefinition::toString() const {
    return StringUtils::format("{ {0} width={1}, height={2}, children={3}, invalidated={4}, mode={5} }",
                               qualifiedClassName(typeid(*this)), Length(width()), Length(height()),
                               children(), invalidated(), mode_);
}

}  // namespace oblanto
