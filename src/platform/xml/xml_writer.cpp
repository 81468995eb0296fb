#include "platform/xml/xml_writer.h"

#include <QXmlStreamWriter>

namespace oblanto {

QByteArray writeXmlElement(const QString& name, const std::vector<XmlAttribute>& attributes,
                           const QString& text) {
    // Written to a string, the writer drops a character that XML cannot carry and goes on.
    QString markup;
    QXmlStreamWriter writer(&markup);
    writer.writeStartElement(name);
    for (const XmlAttribute& attribute : attributes) {
        writer.writeAttribute(attribute.name, attribute.value);
    }
    if (!text.isEmpty()) {
        writer.writeCharacters(text);
    }
    writer.writeEndElement();
    return markup.toUtf8();
}

}  // namespace oblanto
