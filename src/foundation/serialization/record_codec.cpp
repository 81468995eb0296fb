#include "foundation/serialization/record_codec.h"

#include <QJsonDocument>

#include "platform/runtime/error.h"
#include "platform/runtime/type_name.h"

namespace oblanto {
namespace {

QByteArray withChecksum(const QByteArray& json) {
    return QByteArray::number(qChecksum(json), 16) + ' ' + json;
}

QByteArray entryOf(const QByteArray& line) {
    return '\n' + line + '\n';
}

}  // namespace

QByteArray RecordCodec::encode(const ISerializable& record) const {
    const auto found = classes_.find(typeid(record));
    if (found == classes_.end()) {
        throw ArgumentError(qualifiedClassName(typeid(record)) + " is not registered for serialization");
    }
    const QJsonObject entry{{"class", found->second.name}, {"fields", found->second.fieldsOf(record)}};
    return entryOf(withChecksum(QJsonDocument(entry).toJson(QJsonDocument::Compact)));
}

RecordCodec::Decoded RecordCodec::decode(const QByteArray& entries) const {
    Decoded decoded;
    for (const QByteArray& line : entries.split('\n')) {
        if (line.isEmpty()) {
            continue;
        }
        if (auto record = decodeLine(line)) {
            decoded.records.push_back(std::move(record));
            decoded.entries.push_back(entryOf(line));
        } else {
            decoded.droppedAny = true;
        }
    }
    return decoded;
}

std::shared_ptr<const ISerializable> RecordCodec::decodeLine(const QByteArray& line) const {
    const QByteArray json = line.mid(line.indexOf(' ') + 1);
    if (line != withChecksum(json)) {
        return nullptr;
    }
    const QJsonObject entry = QJsonDocument::fromJson(json).object();
    const QString name = entry["class"].toString();
    for (const auto& [type, known] : classes_) {
        if (known.name == name) {
            return known.restore(entry["fields"].toObject());
        }
    }
    return nullptr;
}

}  // namespace oblanto
