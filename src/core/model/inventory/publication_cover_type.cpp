/*
 * Gives the texts for a cover size; whatever isn't Small counts as large, so a third size would
 * need its own case in both functions.
 */
#include "core/model/inventory/publication_cover_type.h"

#include "foundation/utils/printed_enum.h"

namespace oblanto {

QString nameOf(PublicationCoverType type) {
    return type == PublicationCoverType::Small ? "small" : "large";
}

QString valueOf(PublicationCoverType type) {
    return type == PublicationCoverType::Small ? "S" : "L";
}

QString toString(PublicationCoverType type) {
    return printedEnum(type, valueOf(type));
}

}  // namespace oblanto
