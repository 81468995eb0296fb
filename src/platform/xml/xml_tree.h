#pragma once

#include <QByteArray>
#include <QString>
#include <span>
#include <vector>

namespace oblanto::detail {

/// A parsed document, flat: its nodes in document order, and all its texts in one string.
struct XmlTree {
    struct Range {
        qsizetype start = 0;
        qsizetype size = 0;
    };

    struct Attribute {
        Range name;
        Range namespaceUri;
        Range value;
    };

    /// An element, or a run of text.
    struct Node {
        bool isText = false;
        /// An element's name, or the text.
        Range content;
        Range namespaceUri;
        std::size_t firstAttribute = 0;
        std::size_t attributeCount = 0;
        /// The index behind the node's last descendant.
        std::size_t end = 0;
    };

    /// Throws XmlError. The root element is node 0.
    explicit XmlTree(const QByteArray& document);

    [[nodiscard]] QStringView operator[](Range range) const {
        return QStringView(characters).sliced(range.start, range.size);
    }
    [[nodiscard]] std::span<const Attribute> attributesOf(const Node& node) const {
        return std::span(attributes).subspan(node.firstAttribute, node.attributeCount);
    }

    QString characters;
    std::vector<Attribute> attributes;
    std::vector<Node> nodes;
};

}  // namespace oblanto::detail
