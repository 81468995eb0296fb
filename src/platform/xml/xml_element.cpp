/*
 * Answers queries about one element by walking the flat node array of a shared XmlTree. An
 * element's subtree runs from its own index up to its end, so a loop that jumps from end to end
 * meets the direct children, while one that steps by one meets every descendant. parse() builds
 * the tree and returns node 0, and the elements found from there share that tree.
 */
#include "platform/xml/xml_element.h"

#include <optional>

#include "platform/xml/xml_tree.h"

namespace oblanto {
namespace {

using detail::XmlTree;

// An empty namespace range marks a name in no namespace, so xml:lang is not found as lang. The
// view points into the tree's characters and must not outlive them.
std::optional<QStringView> findAttribute(const XmlTree* tree, std::size_t index, QAnyStringView name) {
    if (tree) {
        for (const XmlTree::Attribute& attribute : tree->attributesOf(tree->nodes[index])) {
            if (attribute.namespaceUri.size == 0 && (*tree)[attribute.name] == name) {
                return (*tree)[attribute.value];
            }
        }
    }
    return std::nullopt;
}

// Writes the children of a node but not the node itself. It recurses once per level, which the
// parser's depth limit keeps bounded.
void appendContent(QString& markup, const XmlTree& tree, std::size_t parent) {
    const auto escaped = [&](XmlTree::Range range) { return tree[range].toString().toHtmlEscaped(); };
    for (std::size_t index = parent + 1; index < tree.nodes[parent].end; index = tree.nodes[index].end) {
        const XmlTree::Node& node = tree.nodes[index];
        if (node.isText) {
            markup += escaped(node.content);
            continue;
        }
        markup += '<' + escaped(node.content);
        for (const XmlTree::Attribute& attribute : tree.attributesOf(node)) {
            markup += ' ' + escaped(attribute.name) + "=\"" + escaped(attribute.value) + '"';
        }
        // No node lies between the element and its end, so it is empty and is written as a single
        // tag, even if the source had two.
        if (node.end == index + 1) {
            markup += "/>";
        } else {
            markup += '>';
            appendContent(markup, tree, index);
            markup += "</" + escaped(node.content) + '>';
        }
    }
}

}  // namespace

XmlElement XmlElement::parse(const QByteArray& document) {
    // Servers often put a line break before the XML declaration, which strict XML forbids.
    const bool padded = !document.isEmpty() && QChar::isSpace(static_cast<uchar>(document.front()));
    return {std::make_shared<XmlTree>(padded ? document.trimmed() : document), 0};
}

// Without a '<' nothing is parsed, so plain text raises no XmlError. A text that has one must be
// well-formed as a whole.
XmlElement XmlElement::parseIfMarkup(const QByteArray& document) {
    return document.contains('<') ? parse(document) : XmlElement();
}

QString XmlElement::name() const {
    return tree_ ? (*tree_)[tree_->nodes[index_].content].toString() : QString();
}

QString XmlElement::namespaceUri() const {
    return tree_ ? (*tree_)[tree_->nodes[index_].namespaceUri].toString() : QString();
}

bool XmlElement::hasAttribute(QAnyStringView name) const {
    return findAttribute(tree_.get(), index_, name).has_value();
}

QString XmlElement::attribute(QAnyStringView name) const {
    return findAttribute(tree_.get(), index_, name).value_or(u"").toString();
}

// Say a is node 0 with end 4, its child b node 1 with end 3, b's text node 2, and a second child c
// node 3. From a, the loop tests nodes 1 and 3 and skips 2. On the null element end is 0, so the
// loop never starts.
template <class Filter>
std::vector<XmlElement> XmlElement::childrenWhere(Filter filter) const {
    std::vector<XmlElement> found;
    const std::size_t end = tree_ ? tree_->nodes[index_].end : 0;
    for (std::size_t index = index_ + 1; index < end; index = tree_->nodes[index].end) {
        const XmlTree::Node& node = tree_->nodes[index];
        if (!node.isText && filter(node)) {
            found.push_back({tree_, index});
        }
    }
    return found;
}

std::vector<XmlElement> XmlElement::children() const {
    return childrenWhere([](const XmlTree::Node&) { return true; });
}

std::vector<XmlElement> XmlElement::children(QAnyStringView name) const {
    return childrenWhere([&](const XmlTree::Node& node) {
        return node.namespaceUri.size == 0 && (*tree_)[node.content] == name;
    });
}

std::vector<XmlElement> XmlElement::childrenInAnyNamespace(QAnyStringView name) const {
    return childrenWhere([&](const XmlTree::Node& node) { return (*tree_)[node.content] == name; });
}

// Walks like childrenWhere() but stops at the first match, without building a list.
XmlElement XmlElement::child(QAnyStringView name) const {
    const std::size_t end = tree_ ? tree_->nodes[index_].end : 0;
    for (std::size_t index = index_ + 1; index < end; index = tree_->nodes[index].end) {
        const XmlTree::Node& node = tree_->nodes[index];
        if (!node.isText && node.namespaceUri.size == 0 && (*tree_)[node.content] == name) {
            return {tree_, index};
        }
    }
    return {};
}

QString XmlElement::text() const {
    QString text;
    const std::size_t end = tree_ ? tree_->nodes[index_].end : 0;
    // Steps by one instead of jumping to end, so it enters descendants: text "a", a child holding
    // "b", then text "c" give "abc".
    for (std::size_t index = index_ + 1; index < end; ++index) {
        if (const XmlTree::Node& node = tree_->nodes[index]; node.isText) {
            text += (*tree_)[node.content];
        }
    }
    return text;
}

QString XmlElement::innerXml() const {
    QString markup;
    if (tree_) {
        appendContent(markup, *tree_, index_);
    }
    return markup;
}

}  // namespace oblanto
