/*
 * Writes an element around whatever its callback writes; attributes go first, since the stream
 * accepts them only before any content.
 */
#include "publisher/xml_writer.h"

namespace oblanto::publisher {

void XmlWriter::element(const QString& name, Attributes attributes, const std::function<void()>& children) {
    writer_.writeStartElement(name);
    for (const auto& [attribute, value] : attributes) {
        writer_.writeAttribute(attribute, value.text);
    }
    if (children) {
        children();
    }
    writer_.writeEndElement();
}

}  // namespace oblanto::publisher
