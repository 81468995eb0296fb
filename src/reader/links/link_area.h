#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

#include "platform/xml/xml_element.h"

namespace oblanto {

enum class LinkAreaType { page, http, https, mailto };

[[nodiscard]] QString nameOf(LinkAreaType type);
/// The name and a colon: what marks an address as being of this type.
[[nodiscard]] QString protocolOf(LinkAreaType type);
[[nodiscard]] QString toString(LinkAreaType type);

/// A rectangle on a page, in the page's own units, and where it leads.
struct LinkArea {
    /// The link that a `link` element of the content document describes.
    [[nodiscard]] static LinkArea parse(const XmlElement& link);

    [[nodiscard]] QRectF rect() const { return QRectF(x, y, width, height); }
    /// The left and top edges are inside, the other two outside.
    [[nodiscard]] bool contains(QPointF point) const;

    /// By a protocol found anywhere in `url`, so it doesn't vouch for the address's scheme.
    std::optional<LinkAreaType> type;
    QString url;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The page, counted from 0, that the address of a page link names; 0 if it names none.
[[nodiscard]] int linkedPageOf(const QString& url);

}  // namespace oblanto
