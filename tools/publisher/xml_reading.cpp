/*
 * Reads the publisher's embedded XML files and offers short ways to walk their elements.
 */
#include "publisher/xml_reading.h"

#include <QDomDocument>
#include <stdexcept>

#include "publisher/files.h"

namespace oblanto::publisher {

QDomElement readData(const QString& name) {
    QDomDocument document;
    QString error;
    int line = 0;
    if (!document.setContent(readFile(":/publisher/" + name), &error, &line)) {
        // The message has the form "name:line: reason", so it leads straight to the faulty place.
        throw std::runtime_error(QString("%1:%2: %3").arg(name).arg(line).arg(error).toStdString());
    }
    return document.documentElement();
}

std::vector<QDomElement> childrenOf(const QDomElement& parent, const QString& name) {
    std::vector<QDomElement> children;
    for (auto child = parent.firstChildElement(name); !child.isNull();
         child = child.nextSiblingElement(name)) {
        children.push_back(child);
    }
    return children;
}

QString textOf(const QDomElement& parent, const QString& name) {
    // A missing child is a null element with empty text, so callers cannot tell it from an empty
    // one.
    return parent.firstChildElement(name).text().simplified();
}

}  // namespace oblanto::publisher
