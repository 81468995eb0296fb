#pragma once

#include <QString>

#include "platform/xml/xml_element.h"

namespace oblanto {

/// One entry of a bundle's table of contents. Its numbers are the file's claim, and may lie outside it.
struct BundleTocItem {
    QString name;
    /// Counted from the first byte after the table of contents.
    int offset = 0;
    int length = 0;

    /// The entry that a `file` element describes.
    [[nodiscard]] static BundleTocItem parse(const XmlElement& node);

    [[nodiscard]] QString toString() const;

    bool operator==(const BundleTocItem&) const = default;
};

}  // namespace oblanto
