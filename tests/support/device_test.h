#pragma once

#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/frame_loop.h"
#include "simulator/device/simulated_device.h"
#include "support/printers.h"

namespace oblanto {

/// A test on a simulated tablet. An uncaught error fails it, unless the test has said that it expects some.
class DeviceTest : public testing::Test, public sim::SimulatedDevice {
protected:
    DeviceTest();
    ~DeviceTest() override;

    /// From now on, the messages of uncaught errors are collected in the returned list.
    const QStringList& expectUncaughtErrors();

    /// The path of a file in the storage directory.
    [[nodiscard]] QString storageFile(const QString& relativePath);

    /// The content of "logs/app.log".
    [[nodiscard]] QString logText();

    void runStarted() override;

    Lifetime lifetime_;

private:
    void watchUncaughtErrors();

    std::optional<QStringList> uncaughtErrors_;
};

/// The file's bytes; empty if it cannot be read.
[[nodiscard]] QByteArray contentOf(const QString& path);

/// Creates or replaces a file, with its directories.
void putFile(const QString& path, const QByteArray& content);

}  // namespace oblanto
