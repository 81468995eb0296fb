#include "core/model/inventory/publication_cover_type.h"

#include "foundation/utils/string_utils.h"
#include "platform/runtime/type_name.h"

namespace oblanto {

QString nameOf(PublicationCoverType type) {
    return type == PublicationCoverType::Small ? "small" : "large";
}

QString valueOf(PublicationCoverType type) {
    return type == PublicationCoverType::Small ? "S" : "L";
}

QString toString(PublicationCoverType type) {
    return StringUtils::format("{ {0} name={1}, value={2} }", qualifiedClassName(typeid(type)), nameOf(type),
                               valueOf(type));
}

}  // namespace oblanto
