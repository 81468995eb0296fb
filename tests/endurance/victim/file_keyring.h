#pragma once

#include <QDataStream>
#include <QFile>

#include "platform/storage/file_system.h"
#include "platform/storage/keyring.h"

namespace oblanto {

/// Stands in for the system's keyring, which outlives a killed process. It protects nothing: tests only.
class FileKeyring final : public Keyring {
public:
    explicit FileKeyring(QString file) : file_(std::move(file)) {}

    [[nodiscard]] std::optional<Items> items() const override {
        Items items;
        QDataStream stream(QFile::exists(file_) ? readFile(file_) : QByteArray());
        stream >> items;
        return items;
    }

    void reload(std::function<void()> loaded) override { loaded(); }

    void store(const Items& items, Done done) override {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << items;
        replaceFile(file_, bytes);
        done(std::nullopt);
    }

private:
    QString file_;
};

}  // namespace oblanto
