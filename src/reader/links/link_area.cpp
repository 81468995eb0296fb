/*
 * Reads links from the content document, classes them by protocol, and tests points against their
 * areas. nameOf() is the one source of the protocol names, on which both typeOf() and
 * linkedPageOf() rely.
 */
#include "reader/links/link_area.h"

#include "foundation/utils/number_utils.h"
#include "foundation/utils/string_utils.h"

namespace oblanto {
namespace {

std::optional<LinkAreaType> typeOf(const QString& url) {
    using enum LinkAreaType;
    // The first match in this order wins, so an http: address with page: in its query is http. The
    // colon keeps https: from matching http:.
    for (const LinkAreaType type : {http, https, mailto, page}) {
        if (url.contains(protocolOf(type))) {
            return type;
        }
    }
    return std::nullopt;
}

}  // namespace

QString nameOf(LinkAreaType type) {
    switch (type) {
        case LinkAreaType::page: return "page";
        case LinkAreaType::http: return "http";
        case LinkAreaType::https: return "https";
        case LinkAreaType::mailto: return "mailto";
    }
    return {};
}

QString protocolOf(LinkAreaType type) {
    return nameOf(type) + ':';
}

QString toString(LinkAreaType type) {
    return StringUtils::format("{ {0} value={1}, protocol={2} }", qualifiedClassName(typeid(type)),
                               nameOf(type), protocolOf(type));
}

LinkArea LinkArea::parse(const XmlElement& link) {
    QString url = link.attribute("url");
    // Done before typeOf() sees the address, since a stray character inside the protocol would
    // hide it.
    url.removeIf([](QChar character) { return character.category() == QChar::Other_PrivateUse; });
    const auto number = [&](const char* name) { return NumberUtils::toInt32(link.attribute(name)); };
    return {typeOf(url), url, number("posx"), number("posy"), number("width"), number("height")};
}

bool LinkArea::contains(QPointF point) const {
    const QRectF area = rect();
    // QRectF::contains would include all edges, and links that touch would both claim the shared
    // one.
    return point.x() >= area.left() && point.x() < area.right() && point.y() >= area.top() &&
           point.y() < area.bottom();
}

int linkedPageOf(const QString& url) {
    // Takes what follows the first page: up to any second one, so page:12 gives 12.
    return NumberUtils::toInt32(url.section(protocolOf(LinkAreaType::page), 1, 1));
}

}  // namespace oblanto
