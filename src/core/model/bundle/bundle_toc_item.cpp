#include "core/model/bundle/bundle_toc_item.h"

#include "foundation/utils/string_utils.h"
#include "platform/runtime/type_name.h"

namespace oblanto {

BundleTocItem BundleTocItem::parse(const XmlElement& node) {
    return {node.attribute("name"), node.intAttribute("offset"), node.intAttribute("length")};
}

QString BundleTocItem::toString() const {
    return StringUtils::format("{ {0} name={1}, offset={2}, length={3} }",
                               qualifiedClassName(typeid(BundleTocItem)), name, offset, length);
}

}  // namespace oblanto
