/*
 * Kills the app in the middle of its work and checks that no issue which should still be readable
 * gets lost. Each round prepares a task, runs it in a victim process up to a randomly chosen
 * change, and then opens the same storage in this process. The inspection starts offline, to see
 * what the kill left, and goes on online, to see that a synchronization puts it right. Between
 * rounds, readable_ carries the issues that must survive, and changesOf_ how many changes each
 * task makes.
 */
#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <array>
#include <csignal>
#include <filesystem>
#include <iostream>

#include "core/model/device/device_token.h"
#include "endurance/endurance_test.h"
#include "endurance/victim/file_keyring.h"

namespace oblanto {
namespace {

constexpr std::array kTasks{"download", "update", "sync", "rebuild", "delete", "login"};

/// The app runs by turns in a victim process, which is killed, and in this one, which looks at what is left.
class Kills : public EnduranceTest {
protected:
    Kills() {
        putFile(home_.filePath("config.xml"), backend().configuration());
        putFile(home_.filePath("certificate.pem"), backend().certificatePem());
        environment().storageDirectory = home_.filePath("storage");
        environment().keyring = std::make_shared<FileKeyring>(home_.filePath("keyring"));
        for (int count = 0; count < 5; ++count) {
            publishIssue();
        }
        launchAndLogIn();
        download(offered().at(0));
        download(offered().at(1));
        readable_ = readable();
    }

    /// Gives the task something to do, and returns the victim's arguments for it.
    QStringList prepare(const QString& task) {
        changeCatalogue();
        if (task == "login") {
            signOut();
            return {backend().account().user, backend().account().password};
        }
        if (task == "delete") {
            // At most three issues are kept: of five, two stay and three go, and a single one
            // goes. They leave readable_ beforehand, because the kill may come after some of them
            // are deleted.
            const QStringList doomed = readable_.mid(std::min(readable_.size() / 2, qsizetype{3}));
            readable_.resize(readable_.size() - doomed.size());
            return doomed;
        }
        if (task == "download") {
            withdraw(anyOf(offered()));
            return {publishIssue()};
        }
        // Serves sync and rebuild as well as update: an issue on the device is revised if one is
        // still offered, so that its row has to change.
        const auto held = std::ranges::find_first_of(offered(), readable_);
        const QString key = held == offered().end() ? anyOf(offered()) : *held;
        revise(key);
        return {key};
    }

    /// Whether the kill came before the task had ended. The first run of each only counts its changes.
    bool runVictim(const QString& task, const QStringList& arguments) {
        restart();
        int& changes = changesOf_[task];
        // INT_MAX is out of reach, so the first run gets to the end of its task and reports a
        // count. With a count of 40, later runs get a change from 1 to 40.
        const int fatalChange = changes == 0 ? INT_MAX : random_.bounded(changes) + 1;
        const int microseconds = oneIn(2) ? 0 : random_.bounded(3000);
        std::cout << qPrintable(task) << ": " << microseconds << " µs after change " << fatalChange
                  << std::endl;

        QProcess victim;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert("TMPDIR", home_.path());
        victim.setProcessEnvironment(variables);
        victim.setWorkingDirectory(home_.path());
        victim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        victim.start(
            QCoreApplication::applicationDirPath() + "/endurance_victim",
            QStringList{QString::number(fatalChange), QString::number(microseconds), task} + arguments);
        victim.waitForFinished(-1);
        EXPECT_EQ(victim.exitCode(), SIGKILL);

        // SIGKILL is expected either way, so the output decides: a number means that the task had
        // ended, and no output reads as 0.
        const int counted = victim.readAllStandardOutput().trimmed().toInt();
        changes = counted > 0 ? counted : changes;
        return counted == 0;
    }

    void startOffline() {
        server().setOnline(false);
        app.launch();
        app.await("the start", [this] { return !app.path().contains(segments::kInitial); });
        app.awaitRest();
        server().setOnline(true);
    }

    void startAndSynchronize(bool mayBeSignedOut) {
        // A kill during the login may come before or after the keyring is written, and only an
        // empty keyring calls for a new login.
        if (mayBeSignedOut && environment().keyring->items().value_or(Keyring::Items()).isEmpty()) {
            launchAndLogIn();
        } else {
            app.launch();
            awaitRestingScreen(segments::kStart);
        }
    }

    void expectNoSecretIn(const QString& directory) {
        const QByteArray deviceKey = app.get<DeviceToken>()->deviceKey.toUtf8();
        for (QDirIterator file(directory, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            EXPECT_FALSE(contentOf(file.next()).contains(deviceKey)) << qPrintable(file.filePath());
        }
    }

    void copy(const QString& from, const QString& to) {
        // The copy doesn't overwrite, so files from an earlier round would make it throw.
        QDir(home_.filePath(to)).removeRecursively();
        std::filesystem::copy(home_.filePath(from).toStdString(), home_.filePath(to).toStdString(),
                              std::filesystem::copy_options::recursive);
    }

    void inspect(const QString& task) {
        // Copied before the app starts, as that may already repair or clear away what the kill
        // left.
        copy("storage", "wreck");
        startOffline();
        expectNothingLost(readable_);
        const QStringList readableInWreck = readable();

        startAndSynchronize(task == "login");
        expectNothingLost(readableInWreck);
        expectAgreement();
        expectNoSecretIn(home_.filePath("wreck"));
        readable_ = readable();

        // Now and then the next victim has to do the repairs itself, and may be killed at them.
        if (oneIn(3)) {
            restart();
            copy("wreck", "storage");
            // The expectations go back along with the files, since whatever the app gained
            // afterwards isn't in the wreck.
            readable_ = readableInWreck;
        }
    }

private:
    void signOut() {
        restart();
        backend().accounts().forgetDevices();
        QFile::remove(home_.filePath("keyring"));
        if (oneIn(4)) {
            QDir(home_.filePath("storage")).removeRecursively();
            readable_.clear();
        }
    }

    QTemporaryDir home_;
    QStringList readable_;
    std::map<QString, int> changesOf_;
};

TEST_F(Kills, LoseNothing) {
    const int wanted = roundsOr(kTasks.size());
    std::map<QString, int> killsOf;
    for (int kills = 0; kills < wanted && !HasFailure();) {
        const QString task = kTasks[kills % kTasks.size()];
        // A task that ends before its kill is inspected but not counted, so it comes up again; six
        // kills, one of each task, take at least twelve runs.
        if (runVictim(task, prepare(task))) {
            ++kills;
            ++killsOf[task];
        }
        inspect(task);
    }
    std::cout << "Result: kills " << testing::PrintToString(killsOf) << std::endl;
}

}  // namespace
}  // namespace oblanto
