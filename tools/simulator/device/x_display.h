#pragma once

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace oblanto {

/// An X server of its own, with a Swedish keyboard and no window manager, for as long as the object exists.
class XDisplay {
public:
    XDisplay();
    ~XDisplay();

    /// The environment in which a program shows its windows here.
    [[nodiscard]] const QProcessEnvironment& environment() const { return environment_; }

    /// The server's own pixels, which change as it draws.
    [[nodiscard]] const QImage& screen() const { return screen_; }

private:
    void mapScreen();

    QTemporaryDir folder_;
    QFile screenFile_{folder_.filePath("Xvfb_screen0")};
    QImage screen_;
    QProcess server_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

struct ProgramResult {
    /// -1 if the program crashed or never started.
    int exitCode = -1;
    QString output;
    QString errors;
};

/// Runs a program to its end.
ProgramResult runProgram(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

}  // namespace oblanto
