/*
 * Turns an uncaught error of the device's run into a test failure, or, once the test has asked for
 * them, into an entry of a list. The listener lasts only as long as its runtime, so runStarted
 * adds it anew.
 */
#include "support/device_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace oblanto {

DeviceTest::DeviceTest() {
    watchUncaughtErrors();
}

DeviceTest::~DeviceTest() {
    // The test's own listeners go first, so that nothing the end of the run sets off can reach
    // them.
    lifetime_.end();
    endRun();
}

const QStringList& DeviceTest::expectUncaughtErrors() {
    // A further call starts again with an empty list.
    return uncaughtErrors_.emplace();
}

QString DeviceTest::storageFile(const QString& relativePath) {
    return QDir(environment().storageDirectory).filePath(relativePath);
}

QString DeviceTest::logText() {
    return QString::fromUtf8(contentOf(storageFile("logs/app.log")));
}

void DeviceTest::runStarted() {
    watchUncaughtErrors();
}

void DeviceTest::watchUncaughtErrors() {
    Runtime& runtime = Runtime::current();
    runtime.uncaughtError().add(runtime.lifetime(), [this](const Error& error) {
        if (uncaughtErrors_) {
            uncaughtErrors_->append(error.message());
        } else {
            ADD_FAILURE() << "Uncaught error: " << error.what();
        }
    });
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString& path, const QByteArray& content) {
    QFileInfo(path).dir().mkpath(".");
    QFile file(path);
    // A failure leaves only this function; the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size()) << qPrintable(path);
}

}  // namespace oblanto
