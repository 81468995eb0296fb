#include "core/model/bundle/bundle_toc_item.h"

#include <cmath>
#include <limits>

#include "foundation/utils/number_utils.h"
#include "foundation/utils/string_utils.h"
#include "platform/runtime/type_name.h"

namespace oblanto {
namespace {

/// A number that is too large must not wrap around to one that lies inside the file.
int positionOf(const QString& text) {
    const double number = NumberUtils::toNumber(text);
    return std::abs(number) > std::numeric_limits<int>::max() ? -1 : NumberUtils::toInt32(number);
}

}  // namespace

BundleTocItem BundleTocItem::parse(const XmlElement& node) {
    return {node.attribute("name"), positionOf(node.attribute("offset")),
            positionOf(node.attribute("length"))};
}

QString BundleTocItem::toString() const {
    return StringUtils::format("{ {0} name={1}, offset={2}, length={3} }",
                               qualifiedClassName(typeid(BundleTocItem)), name, offset, length);
}

}  // namespace oblanto
