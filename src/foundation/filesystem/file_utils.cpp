#include "foundation/filesystem/file_utils.h"

#include <QDir>

#include "foundation/logging/logger.h"
#include "platform/storage/file_system.h"

namespace oblanto {
namespace {

void logFailure(const QString& text, const QString& file) {
    Logger::log(typeid(FileUtils), text + QDir::toNativeSeparators(file), Logger::levels.error);
}

}  // namespace

QString FileUtils::readUtfBytes(const QString& file, bool failSilently) {
    std::optional<QString> text = tryReadUtfBytes(file);
    if (!text && !failSilently) {
        logFailure("Failed to read file ", file);
    }
    return text.value_or("");
}

std::optional<QString> FileUtils::tryReadUtfBytes(const QString& file) {
    try {
        return QString::fromUtf8(readFile(file));
    } catch (const IOError&) {
        return std::nullopt;
    }
}

void FileUtils::writeUtfBytes(const QString& file, const QString& content, Mode mode) {
    try {
        const auto write = mode == Mode::Append ? appendToFile : swapInFile;
        write(file, content.toUtf8());
    } catch (const IOError&) {
        logFailure("Failed to write to file ", file);
    }
}

}  // namespace oblanto
