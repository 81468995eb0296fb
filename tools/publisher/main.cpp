/*
 * Runs the publisher as a command-line program: it reads the options, takes hold of the state
 * directory, fills the catalogue and then waits for a signal to stop. The configuration file
 * doubles as the sign that it is serving, so it is removed at the start, written only when
 * everything is set up, and removed again at the end. Errors travel as exceptions to the entry
 * point, which prints them and returns a failure status.
 */
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <csignal>
#include <iostream>
#include <limits>
#include <optional>
#include <stdexcept>

#include "publisher/files.h"
#include "publisher/magazine/sample_magazine.h"
#include "publisher/publisher.h"

namespace oblanto::publisher {
namespace {

// This bounds the option and also how far back old issues are withdrawn, so the two cannot drift
// apart.
constexpr int kMostIssues = 240;
constexpr int kMostDevices = 1'000'000;
constexpr int kLeastErrorStatus = 400;
constexpr int kMostErrorStatus = 599;

struct Options {
    Settings settings;
    int issueCount;
    /// The status that every cover is refused with; none if they are served.
    std::optional<int> coverRefusal;
};

Options parseOptions(const QCoreApplication& application) {
    // The defaults come from Settings, so the help text and the account that is really used agree.
    const Account demo = Settings().account;
    const QCommandLineOption state("state", "Where to keep its files (default: publisher-state).",
                                   "directory", "publisher-state");
    const QCommandLineOption port("port", "The loopback port (default: a free one).", "number", "0");
    const QCommandLineOption user("user",
                                  "The demonstration account's e-mail address (default: " + demo.user + ").",
                                  "address", demo.user);
    const QCommandLineOption password("password", "Its password (default: " + demo.password + ").", "text",
                                      demo.password);
    const QCommandLineOption devices(
        "devices", QString("How many devices it may register (default: %1).").arg(demo.deviceQuota), "number",
        QString::number(demo.deviceQuota));
    const QCommandLineOption issues(
        "issues", "How many months of the sample magazine to offer (default: 24).", "number", "24");
    const QCommandLineOption refuseCovers(
        "refuse-covers", "Answer every request for a cover with this error status, such as 503.", "status");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Stands in for a magazine's back end and publishing platform, over HTTPS on loopback, until it is "
        "interrupted.\n"
        "The app needs config.xml and certificate.pem from the state directory. Once it serves, it writes "
        "config.xml "
        "there and prints \"Ready\"; when it stops, it removes that file.");
    parser.addHelpOption();
    parser.addOptions({state, port, user, password, devices, issues, refuseCovers});
    parser.process(application);

    // A failed conversion yields 0, which may be in range, so the flag is tested as well. A port
    // of 70000 throws "--port takes a number from 0 to 65535".
    const auto number = [&](const QCommandLineOption& option, int most, int least = 0) {
        bool isNumber = false;
        const int value = parser.value(option).toInt(&isNumber);
        if (!isNumber || value < least || value > most) {
            throw std::invalid_argument(QString("--%1 takes a number from %2 to %3")
                                            .arg(option.names().front())
                                            .arg(least)
                                            .arg(most)
                                            .toStdString());
        }
        return value;
    };
    // The range check on the port comes before the cast, so no digits are lost in it. The refusal
    // status is parsed only if its option is given, as it has no default.
    return {
        .settings = {.stateDirectory = QDir(parser.value(state)).absolutePath(),
                     .port = static_cast<quint16>(number(port, std::numeric_limits<quint16>::max())),
                     .account = {parser.value(user), parser.value(password), number(devices, kMostDevices)}},
        .issueCount = number(issues, kMostIssues),
        .coverRefusal = parser.isSet(refuseCovers)
                            ? std::optional(number(refuseCovers, kMostErrorStatus, kLeastErrorStatus))
                            : std::nullopt};
}

void say(const QString& line) {
    // The flush matters when the output is a pipe: a program waiting for "Ready" would otherwise
    // not see it while this one sleeps.
    std::cout << line.toStdString() << std::endl;
}

/// From now on, in this thread and those that it starts, these signals wait for `sigwait`.
sigset_t holdStopSignals() {
    sigset_t stop;
    sigemptyset(&stop);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&stop, signal);
    }
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    return stop;
}

void run(const Options& options) {
    const QDir state(options.settings.stateDirectory);
    QLockFile lock(state.filePath("lock"));
    // With 0 a lock never goes stale by age alone, since a publisher may rightly run for longer
    // than Qt's default limit.
    lock.setStaleLockTime(0);
    // The directory must exist first, because the lock file lies in it.
    if (!state.mkpath(".") || !lock.tryLock()) {
        throw std::runtime_error(state.path().toStdString() +
                                 " cannot be written to, or another publisher uses it");
    }
    const QString configuration = state.filePath("config.xml");
    // A run that was killed may have left this file. It is removed only under the lock, so that of
    // a running publisher stays.
    QFile::remove(configuration);

    // A signal may end the process at any point of this: files are written whole or not at all.
    if (!state.exists("magazine") && options.issueCount > 0) {
        say("Printing the sample magazine, this once...");
    }
    const SampleMagazine magazine(state.filePath("magazine"));
    const QDate today = QDate::currentDate();
    const std::vector<Issue> issues = magazine.issues(today, options.issueCount);

    // This must precede the publisher, whose threads inherit the signal mask. Until here a signal
    // still ends the process at once, even during the long printing.
    const sigset_t stop = holdStopSignals();
    Publisher publisher(options.settings);
    for (const Issue& issue : issues) {
        publisher.publish(issue);
    }
    // Devices may still list older issues from earlier runs.
    for (int age = options.issueCount; age < kMostIssues; ++age) {
        const Issue old = magazine.describe(today.addMonths(-age));
        publisher.publish(old);
        publisher.withdraw(old.key);
    }
    if (options.coverRefusal) {
        publisher.server().serve(route::kCovers, Reply::error(*options.coverRefusal));
        say(QString("Refusing every cover with status %1").arg(*options.coverRefusal));
    }
    say(QString("Serving %1 issues at %2").arg(issues.size()).arg(publisher.server().url()));
    say("Configuration: " + configuration);
    say("Certificate:   " + state.filePath(Certificate::kFileName));
    say("Log in as " + publisher.account().user + " with the password " + publisher.account().password);
    writeFile(configuration, publisher.configuration());
    say("Ready");

    int signal = 0;
    // A signal that came after the mask was set is still pending, so this returns at once for it.
    sigwait(&stop, &signal);
    QFile::remove(configuration);
}

}  // namespace
}  // namespace oblanto::publisher

int main(int argc, char** argv) {
    // Qt chooses its platform when the application object is constructed, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");  // It needs fonts, but no display.
    const QGuiApplication application(argc, argv);
    try {
        oblanto::publisher::run(oblanto::publisher::parseOptions(application));
    } catch (const std::exception& error) {
        std::cerr << "oblanto-publisher: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
