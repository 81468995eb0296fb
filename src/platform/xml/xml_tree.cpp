/*
 * Reads a document token by token into the flat arrays of an XmlTree. TreeBuilder appends a node
 * for each element or run of text, copies the strings into one shared buffer, and remembers which
 * elements are still open so that it can fill in their ends. Limits on depth, entities and total
 * characters are checked on the way, and a breach ends the build with an XmlError, as a syntax
 * error does.
 */
#include "platform/xml/xml_tree.h"

#include <QXmlStreamReader>

#include "platform/xml/xml_element.h"

namespace oblanto::detail {
namespace {

/// How many characters entities, default attributes and namespaces may add to a document.
constexpr qsizetype kMaxExpansion = 16 * 1024 * 1024;

// Serves a single build. It holds references to the tree and the document, so both must outlive
// it.
class TreeBuilder {
public:
    TreeBuilder(XmlTree& tree, const QByteArray& document)
        : tree_(tree), document_(document), reader_(document) {
        tree_.characters.reserve(document.size());
    }

    void build() {
        while (!reader_.atEnd()) {
            switch (reader_.readNext()) {
                case QXmlStreamReader::StartElement: startElement(); break;
                case QXmlStreamReader::EndElement: endElement(); break;
                case QXmlStreamReader::Characters: addText(); break;
                case QXmlStreamReader::DTD: checkEntities(); break;
                default: break;
            }
        }
        if (reader_.hasError()) {
            fail(reader_.errorString());
        }
    }

private:
    void startElement() {
        // open_ holds the ancestors of the new element, so the 256th level still passes and the
        // 257th fails. Recursive walks of the tree rely on this bound.
        if (std::ssize(open_) == XmlElement::kMaxDepth) {
            fail("Elements are nested too deeply.");
        }
        const QXmlStreamAttributes attributes = reader_.attributes();
        // Taken before the node is added, so this is the new node's own index.
        open_.push_back(tree_.nodes.size());
        // firstAttribute is read before the attributes below are added, so it points at the first
        // of them.
        tree_.nodes.push_back({.content = keep(reader_.name()),
                               .namespaceUri = keepNamespace(reader_.namespaceUri()),
                               .firstAttribute = tree_.attributes.size(),
                               .attributeCount = static_cast<std::size_t>(attributes.size())});
        for (const QXmlStreamAttribute& each : attributes) {
            tree_.attributes.push_back(
                {keep(each.name()), keepNamespace(each.namespaceUri()), keep(each.value())});
        }
    }

    void endElement() {
        // Everything added since the start tag is a descendant, so the current size is the index
        // just behind the last one. Until then end stays 0.
        tree_.nodes[open_.back()].end = tree_.nodes.size();
        open_.pop_back();
    }

    void addText() {
        // Text outside the root is dropped, which keeps the root at node 0.
        if (!open_.empty()) {
            tree_.nodes.push_back(
                {.isText = true, .content = keep(reader_.text()), .end = tree_.nodes.size() + 1});
        }
    }

    /// The reader limits what one reference expands to, but not how many of them stand in one attribute.
    void checkEntities() {
        const QXmlStreamEntityDeclarations entities = reader_.entityDeclarations();
        // With a limit of 4096 characters per reference, 16 Mi / 4096 allows 4096 ampersands. Each
        // one in the document counts, but only if the document declares entities.
        if (!entities.isEmpty() && document_.count('&') > kMaxExpansion / reader_.entityExpansionLimit()) {
            fail("Entities are used too often.");
        }
        for (const QXmlStreamEntityDeclaration& entity : entities) {
            if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty()) {
                fail("External entities are not allowed.");
            }
        }
    }

    XmlTree::Range keep(QStringView text) {
        const XmlTree::Range range{tree_.characters.size(), text.size()};
        // UTF-8 never has fewer bytes than the same text has UTF-16 units, so a document that
        // expands nothing stays within its own size. The check comes before the append, so the
        // buffer never grows past the limit.
        if (range.start + range.size > document_.size() + kMaxExpansion) {
            fail("The document expands too much.");
        }
        tree_.characters.append(text);
        return range;
    }

    XmlTree::Range keepNamespace(QStringView uri) {
        if (uri.isEmpty()) {
            return {};
        }
        // Neighbouring names mostly share a namespace, so a repeat of the last one reuses its
        // range. Only that one is remembered: a change of namespace and back stores the first
        // again.
        if (tree_[lastNamespace_] != uri) {
            lastNamespace_ = keep(uri);
        }
        return lastNamespace_;
    }

    [[noreturn]] void fail(const QString& reason) const {
        throw XmlError(QString("Bad XML at line %1, column %2: %3")
                           .arg(reader_.lineNumber())
                           .arg(reader_.columnNumber())
                           .arg(reason));
    }

    XmlTree& tree_;
    const QByteArray& document_;
    QXmlStreamReader reader_;
    std::vector<std::size_t> open_;
    XmlTree::Range lastNamespace_;
};

}  // namespace

XmlTree::XmlTree(const QByteArray& document) {
    TreeBuilder(*this, document).build();
    if (nodes.empty()) {
        throw XmlError("Bad XML: there is no root element.");
    }
}

}  // namespace oblanto::detail
