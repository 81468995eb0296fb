#include <QCoreApplication>
#include <QTemporaryDir>

#include "support/device_test.h"
#include "simulator/device/x_display.h"

namespace oblanto {
namespace {

using testing::HasSubstr;

QString programPath(const QString& name) {
    return QCoreApplication::applicationDirPath() + "/" + name;
}

TEST(ProgramsTest, WhatKeepsTheSimulatorFromStartingIsSaidInOneLine) {
    const struct {
        QStringList arguments;
        const char* reason;
        const char* platform = "offscreen";
    } cases[] = {
        {{"--frobnicate"}, "frobnicate"},
        {{"stray"}, "stray"},
        {{"--device"}, "--device"},
        {{"--device", "watch"}, "unknown device 'watch'"},
        {{"--config", "/no/such.xml"}, "cannot read '/no/such.xml'"},
        {{"--trust", "/dev/null"}, "no certificate"},
        {{"--storage", "/dev/null/below"}, "storage directory"},
        {{}, "no display", "xcb"},
    };
    for (const auto& [arguments, reason, platform] : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.insert("QT_QPA_PLATFORM", platform);
        const ProgramResult result = runProgram(programPath("oblanto-simulator"), arguments, environment);
        EXPECT_EQ(result.exitCode, 1) << reason;
        EXPECT_THAT(result.errors.toStdString(), HasSubstr(reason));
        EXPECT_EQ(result.errors.count('\n'), 1) << qPrintable(result.errors);
    }
}

TEST(ProgramsTest, EachProgramOpensAWindowOfItsScreensSize) {
    const struct {
        const char* program;
        QStringList arguments;
        const char* geometry;
    } cases[] = {
        {"oblanto-reader", {}, "1280x1100"},
        {"oblanto-simulator", {}, "768x1024"},
        {"oblanto-simulator", {"--landscape"}, "1024x768"},
    };
    for (const auto& [program, arguments, geometry] : cases) {
        const XDisplay display;
        const QTemporaryDir data;
        QProcessEnvironment environment = display.environment();
        environment.insert("XDG_DATA_HOME", data.path());
        // The app must not call on the hosts of its embedded configuration.
        environment.insert("https_proxy", "http://127.0.0.1:9");
        QProcess app;
        app.setProcessEnvironment(environment);
        app.start(programPath(program), arguments);

        const ProgramResult window =
            runProgram("xdotool", {"search", "--sync", "--onlyvisible", "--name", ".", "getwindowgeometry"},
                       environment);

        EXPECT_THAT(window.output.toStdString(), HasSubstr(geometry)) << program;
        app.terminate();
        app.waitForFinished();
    }
}

}  // namespace
}  // namespace oblanto
