#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QXmlStreamWriter>
#include <functional>
#include <initializer_list>
#include <utility>

namespace oblanto::publisher {

/// Writes one UTF-8 document whose nesting is that of the calling code.
class XmlWriter {
public:
    /// A text, a number or an instant, in the form that the formats give it.
    struct Value {
        Value(QString value) : text(std::move(value)) {}
        Value(const char* value) : text(value) {}
        Value(qint64 value) : text(QString::number(value)) {}
        Value(const QDateTime& value) : text(value.toUTC().toString(Qt::ISODate)) {}

        QString text;
    };
    using Attributes = std::initializer_list<std::pair<const char*, Value>>;

    XmlWriter() { writer_.writeStartDocument(); }

    void element(const QString& name, Attributes attributes, const std::function<void()>& children = {});
    void textElement(const QString& name, const Value& value) { writer_.writeTextElement(name, value.text); }
    void text(const QString& text) { writer_.writeCharacters(text); }
    void cdata(const QString& text) { writer_.writeCDATA(text); }

    [[nodiscard]] const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    QXmlStreamWriter writer_{&bytes_};
};

}  // namespace oblanto::publisher
