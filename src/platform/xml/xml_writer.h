#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace oblanto {

struct XmlAttribute {
    QString name;
    QString value;
};

/// One element in UTF-8, with its attributes in the given order: `<data key="a &amp; b"/>`. Values and text
/// are escaped, and characters that XML cannot carry are left out.
[[nodiscard]] QByteArray writeXmlElement(const QString& name, const std::vector<XmlAttribute>& attributes,
                                         const QString& text = {});

}  // namespace oblanto
