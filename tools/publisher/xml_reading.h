#pragma once

#include <QDomElement>
#include <QString>
#include <vector>

namespace oblanto::publisher {

/// The root element of one of the files under data/. Throws std::runtime_error if it is not well-formed.
[[nodiscard]] QDomElement readData(const QString& name);

/// The child elements of that name, or all of them.
[[nodiscard]] std::vector<QDomElement> childrenOf(const QDomElement& parent, const QString& name = {});

/// The text of the first child of that name, on one line.
[[nodiscard]] QString textOf(const QDomElement& parent, const QString& name);

}  // namespace oblanto::publisher
