#pragma once

#include <QString>

#include <QLatin1String>

#include "foundation/utils/printed_form.h"

namespace oblanto {

struct LoggerLevel {
    /// A set of bits.
    int value;
    QLatin1String name;
};

struct Levels {
    LoggerLevel none{0, QLatin1String("none")};
    LoggerLevel debug{1, QLatin1String("debug")};
    LoggerLevel notice{2, QLatin1String("notice")};
    LoggerLevel warning{4, QLatin1String("warning")};
    LoggerLevel error{8, QLatin1String("error")};
    LoggerLevel any{debug.value | notice.value | warning.value | error.value, QLatin1String("any")};
    LoggerLevel system{128, QLatin1String("system")};
};

/// The app's one log. Warnings, errors and system lines go to "logs/app.log" as "time; source; level;
/// message"; the other levels go nowhere. Nothing here throws. Main thread only.
class Logger {
public:
    static constexpr Levels levels{};

    /// `source` says who speaks: `this`, or a class as `typeid(Class)`.
    template <class Source>
    static void log(const Source& source, const QString& message, LoggerLevel level) {
        if ((level.value & kWrittenLevels) != 0) {
            write(printedForm(source), message, level);
        }
    }

    /// The whole log file; empty if it cannot be read.
    [[nodiscard]] static QString readLogfile();

    /// The end of the log file. The empty piece after its last line ending counts as one of the lines.
    [[nodiscard]] static QString readLastLoggedLines(int numLines);

private:
    static constexpr int kWrittenLevels = levels.system.value | levels.warning.value | levels.error.value;

    static void write(const QString& source, QString message, LoggerLevel level);
};

}  // namespace oblanto
