/*
 * Gives reader modes and orientations a readable form, with nameOf for the bare word and toString
 * for the word together with its type.
 */
#include "reader/reader_mode.h"

#include "foundation/utils/string_utils.h"

namespace oblanto {

// The switch names each enumerator and has no default, so a value outside the enumeration falls
// through to an empty string.
QString nameOf(ReaderMode mode) {
    switch (mode) {
        case ReaderMode::NONE: return "none";
        case ReaderMode::SINGLE: return "single";
        case ReaderMode::SPREAD: return "spread";
    }
    return {};
}

QString toString(ReaderMode mode) {
    return StringUtils::format("{ {0} value={1} }", qualifiedClassName(typeid(mode)), nameOf(mode));
}

QString nameOf(ReaderOrientation orientation) {
    switch (orientation) {
        case ReaderOrientation::NONE: return "none";
        case ReaderOrientation::PORTRAIT: return "portrait";
        case ReaderOrientation::LANDSCAPE: return "landscape";
    }
    return {};
}

QString toString(ReaderOrientation orientation) {
    return StringUtils::format("{ {0} value={1} }", qualifiedClassName(typeid(orientation)),
                               nameOf(orientation));
}

}  // namespace oblanto
