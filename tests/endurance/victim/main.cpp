// Runs the whole app on one task, and has it killed on the way.
//
//     endurance_victim CHANGES MICROSECONDS TASK [ARGUMENT...]
//
// SIGKILL comes that long after that many changes to the app's files; counting changes rather than time puts
// the kills where they can hurt, however fast the machine is. If the task ends first, the number of its
// changes is printed. The working directory holds "storage", "keyring", "config.xml" and "certificate.pem".

#include <QDir>
#include <QGuiApplication>
#include <array>
#include <atomic>
#include <csignal>
#include <iostream>
#include <thread>

#include <sys/inotify.h>
#include <unistd.h>

#include "core/navigation/segments.h"
#include "core/signals/inventory_signals.h"
#include "endurance/errands.h"
#include "endurance/victim/file_keyring.h"

namespace oblanto {
namespace {

class Victim {
public:
    Victim(int fatalChange, std::chrono::microseconds delay) : fatalChange_(fatalChange), delay_(delay) {
        Environment& environment = device_.environment();
        environment.storageDirectory = QDir().absoluteFilePath("storage");
        environment.keyring = std::make_shared<FileKeyring>("keyring");
        device_.configure(readFile("config.xml"), readFile("certificate.pem"));
    }

    void perform(const QString& task, const QStringList& arguments) {
        if (task == "login") {
            arm();
            launch();
            app_.logIn(arguments.at(0), arguments.at(1));
            awaitRestingScreen(segments::kStart);
        } else if (task == "sync") {
            arm();
            launch();
            awaitRestingScreen(segments::kStart);
        } else {
            launch();
            awaitRestingScreen(segments::kStart);
            arm();
            performAtStartScreen(task, arguments);
        }
        std::cout << changes_ << std::endl;
        std::raise(SIGKILL);
    }

private:
    void performAtStartScreen(const QString& task, const QStringList& keys) {
        if (task == "rebuild") {
            app_.get<SyncInventorySignal>()->dispatch({.forceFullSync = true});
            app_.awaitRest();
        } else if (task == "delete") {
            Errands(app_).remove(keys);
        } else {
            Errands(app_).request(keys.at(0));
            app_.await("the reader", [this] { return app_.path().contains(segments::kReader); });
        }
    }

    void launch() {
        app_.launch();
        Runtime& runtime = Runtime::current();
        runtime.uncaughtError().add(runtime.lifetime(),
                                    [](const Error& error) { qFatal("Uncaught error: %s", error.what()); });
    }

    void awaitRestingScreen(const QString& path) {
        app_.awaitScreen(path);
        app_.awaitRest();
    }

    void arm() {
        const int watcher = inotify_init();
        for (const char* directory : {"storage", "storage/bundles", "storage/downloads"}) {
            createDirectory(directory);
            if (inotify_add_watch(watcher, directory, IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_DELETE) < 0) {
                qFatal("Cannot watch %s", directory);
            }
        }
        std::thread([this, watcher] {
            // Room for one event and its file's name.
            std::array<char, 3 * sizeof(inotify_event)> event{};
            while (changes_ < fatalChange_) {
                changes_ += read(watcher, event.data(), event.size()) > 0;
            }
            std::this_thread::sleep_for(delay_);
            std::raise(SIGKILL);
        }).detach();
    }

    const int fatalChange_;
    const std::chrono::microseconds delay_;
    std::atomic<int> changes_ = 0;
    sim::SimulatedDevice device_;
    sim::AppDriver app_{device_};
};

}  // namespace
}  // namespace oblanto

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    oblanto::Victim(arguments.at(1).toInt(), std::chrono::microseconds(arguments.at(2).toInt()))
        .perform(arguments.at(3), arguments.mid(4));
}
