#pragma once

#include <QString>
#include <optional>

#include <QLatin1String>

namespace oblanto {

/// Reads and writes whole small text files, as UTF-8 without a byte-order mark. Failures are logged, not
/// thrown.
struct FileUtils {
    enum class Mode { Write, Append };

    /// That of every system that the app runs on.
    static constexpr QLatin1String kLineEnding{"\n"};

    /// The text of the file at the full path `file`; empty if it cannot be read.
    [[nodiscard]] static QString readUtfBytes(const QString& file, bool failSilently = true);

    /// The same, for a caller who must tell a file that cannot be read, for which it gives nothing, from an
    /// empty one. The failure is not logged.
    [[nodiscard]] static std::optional<QString> tryReadUtfBytes(const QString& file);

    /// Creates the file and its directories if they are missing. `Mode::Write` replaces the file in one step,
    /// so neither a full disk nor a kill leaves it half written. A power cut may leave it empty.
    static void writeUtfBytes(const QString& file, const QString& content, Mode mode = Mode::Write);
};

}  // namespace oblanto
