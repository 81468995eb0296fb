/*
 * Turns a cell's loading state into text, either the bare name or a description with type, name
 * and number.
 */
#include "reader/page/page_state.h"

#include "foundation/utils/string_utils.h"

namespace oblanto {

// A value outside the enumeration, such as 3, leaves the switch and yields an empty string.
QString nameOf(PageState state) {
    switch (state) {
        case PageState::preload: return "preload";
        case PageState::loadingPreview: return "loadingPreview";
        case PageState::previewLoaded: return "previewLoaded";
        case PageState::loadingReading: return "loadingReading";
        case PageState::readingLoaded: return "readingLoaded";
        case PageState::disposed: return "disposed";
    }
    return {};
}

QString toString(PageState state) {
    // For previewLoaded the last two fields read name=previewLoaded, value=2.
    return StringUtils::format("{ {0} name={1}, value={2} }", qualifiedClassName(typeid(state)),
                               nameOf(state), static_cast<int>(state));
}

}  // namespace oblanto
