#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace oblanto::publisher {

/// Bytes that are read piece by piece, so that a large body need not be in memory. Cheap to copy.
class Body {
public:
    Body() : Body(QByteArray()) {}
    Body(const char* bytes) : Body(QByteArray(bytes)) {}
    Body(const QByteArray& bytes);

    [[nodiscard]] static Body ofFile(const QString& path);
    [[nodiscard]] static Body ofZeros(qint64 size);

    [[nodiscard]] qint64 size() const { return size_; }
    [[nodiscard]] QByteArray read(qint64 offset, qint64 length) const { return read_(offset, length); }
    [[nodiscard]] QByteArray bytes() const { return read(0, size_); }

private:
    using Reader = std::function<QByteArray(qint64 offset, qint64 length)>;

    Body(qint64 size, Reader read) : size_(size), read_(std::move(read)) {}

    qint64 size_;
    Reader read_;
};

}  // namespace oblanto::publisher
