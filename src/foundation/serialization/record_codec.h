#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "foundation/serialization/i_serializable.h"

namespace oblanto {

/// Turns records into entries that can stand back to back in a file, and back.
///
/// An entry is one line, `{checksum} {"class":...,"fields":{...}}`, with a line feed of its own at either
/// end. It states no length that could lie, so damage or a cut costs only the entries that it touches.
class RecordCodec {
public:
    using Records = std::vector<std::shared_ptr<const ISerializable>>;

    struct Decoded {
        Records records;
        /// Each record's entry, as it was stored.
        std::vector<QByteArray> entries;
        /// Whether anything was damaged, cut short or of an unknown class, and left out.
        bool droppedAny = false;
    };

    /// Registering a class again changes nothing.
    template <StorableRecord Record>
    void registerClass() {
        classes_.try_emplace(typeid(Record), Class{Record::kStoredName, &fieldsOf<Record>, &restore<Record>});
    }

    /// Throws an ArgumentError if the record's class is not registered.
    [[nodiscard]] QByteArray encode(const ISerializable& record) const;

    [[nodiscard]] Decoded decode(const QByteArray& entries) const;

private:
    struct Class {
        QString name;
        QJsonObject (*fieldsOf)(const ISerializable&);
        std::shared_ptr<const ISerializable> (*restore)(const QJsonObject&);
    };

    template <class Record>
    static QJsonObject fieldsOf(const ISerializable& record) {
        QJsonObject fields;
        Record::forEachField(static_cast<const Record&>(record), [&](const char* name, const auto& field) {
            fields.insert(name, stored(field));
        });
        return fields;
    }

    template <class Record>
    static std::shared_ptr<const ISerializable> restore(const QJsonObject& fields) {
        const auto record = std::make_shared<Record>();
        Record::forEachField(*record,
                             [&](const char* name, auto& field) { read(fields.value(name), field); });
        return record;
    }

    static QJsonValue stored(const QString& text) { return text.isNull() ? QJsonValue() : QJsonValue(text); }
    static QJsonValue stored(double number) { return number; }
    static void read(const QJsonValue& value, QString& field) { field = value.toString(); }
    static void read(const QJsonValue& value, int& field) { field = value.toInt(); }
    static void read(const QJsonValue& value, double& field) { field = value.toDouble(); }

    /// Null if the line is no whole entry of a registered class.
    [[nodiscard]] std::shared_ptr<const ISerializable> decodeLine(const QByteArray& line) const;

    std::unordered_map<std::type_index, Class> classes_;
};

}  // namespace oblanto
