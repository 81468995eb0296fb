#include "support/web_engine.h"

#include <QDirIterator>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "support/device_test.h"
#include "support/real_window.h"

namespace oblanto {
namespace {

constexpr auto kMarker = "OBLANTO_TEST_WITH_WEB_ENGINE";

/// The engine, and the libraries that it sets up and never shuts down.
constexpr auto kLeakSuppressions = "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\nleak:libudev.so\n";

QStringList filesBelow(const QString& directory) {
    QStringList files;
    for (QDirIterator entry(directory, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         entry.hasNext();) {
        files << entry.next();
    }
    return files;
}

}  // namespace

void withWebEngine(const std::function<void()>& body) {
    if (qEnvironmentVariableIsSet(kMarker)) {
        body();
        return;
    }
    const QTemporaryDir home;
    putFile(home.filePath("leaks"), kLeakSuppressions);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kMarker, "1");
    environment.insert("LSAN_OPTIONS", "suppressions=" + home.filePath("leaks"));
    // The engine deletes objects through a base class of another size.
    environment.insert("ASAN_OPTIONS", "new_delete_type_mismatch=0");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    environment.insert("HOME", home.path());
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
    runTestAgain(environment);
    EXPECT_THAT(filesBelow(home.path()).filter("WebEngine"), testing::IsEmpty());
}

}  // namespace oblanto
