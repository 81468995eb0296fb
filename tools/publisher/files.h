#pragma once

#include <QByteArray>
#include <QString>

namespace oblanto::publisher {

/// The whole of a file or resource. Throws std::runtime_error if it cannot be read.
[[nodiscard]] QByteArray readFile(const QString& path);

/// Replaces the file in one step, readable by its owner only. Throws std::runtime_error on failure.
void writeFile(const QString& path, const QByteArray& bytes);

}  // namespace oblanto::publisher
