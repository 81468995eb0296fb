#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "platform/runtime/error.h"

namespace oblanto {

namespace detail {
struct XmlTree;
}

/// A text is not well-formed XML, or is built to exhaust its reader.
class XmlError : public Error {
public:
    using Error::Error;
};

/// An element of a parsed document, which it keeps alive. Read-only, cheap to copy, and usable on any thread.
///
/// The null element has no name, attributes, children or text, so look-ups chain without checks:
/// `item.child("title").text()`. A plain name means an element or attribute in no namespace.
class XmlElement {
public:
    static constexpr int kMaxDepth = 256;

    XmlElement() = default;

    /// The document's root element. Throws XmlError. External entities are never loaded.
    [[nodiscard]] static XmlElement parse(const QByteArray& document);

    /// Like `parse`, but a text without any markup, the empty text included, gives the null element.
    [[nodiscard]] static XmlElement parseIfMarkup(const QByteArray& document);

    [[nodiscard]] bool isNull() const { return !tree_; }
    explicit operator bool() const { return !isNull(); }

    /// Without its prefix.
    [[nodiscard]] QString name() const;
    [[nodiscard]] QString namespaceUri() const;

    [[nodiscard]] bool hasAttribute(QAnyStringView name) const;
    /// Empty if there is none.
    [[nodiscard]] QString attribute(QAnyStringView name) const;

    /// The child elements, in document order.
    [[nodiscard]] std::vector<XmlElement> children() const;
    [[nodiscard]] std::vector<XmlElement> children(QAnyStringView name) const;
    [[nodiscard]] std::vector<XmlElement> childrenInAnyNamespace(QAnyStringView name) const;
    /// The first of that name, or the null element.
    [[nodiscard]] XmlElement child(QAnyStringView name) const;

    /// All the text inside the element, that of its descendants included. It is not trimmed.
    [[nodiscard]] QString text() const;

    /// What stands between the element's tags, as markup: texts are escaped, and names lose their prefixes.
    [[nodiscard]] QString innerXml() const;
    /// The markup that the element carries, whether escaped in its text or as elements of this document.
    [[nodiscard]] QString carriedMarkup() const { return children().empty() ? text() : innerXml(); }

private:
    XmlElement(std::shared_ptr<const detail::XmlTree> tree, std::size_t index)
        : tree_(std::move(tree)), index_(index) {}

    template <class Filter>
    [[nodiscard]] std::vector<XmlElement> childrenWhere(Filter filter) const;

    std::shared_ptr<const detail::XmlTree> tree_;
    std::size_t index_ = 0;
};

}  // namespace oblanto
