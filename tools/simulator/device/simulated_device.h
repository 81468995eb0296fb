#pragma once

#include <QList>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "platform/runtime/runtime.h"
#include "simulator/device/device_models.h"
#include "simulator/device/hand.h"
#include "simulator/device/manual_clock.h"
#include "simulator/device/memory_keyring.h"

namespace oblanto::sim {

/// A device without a window, whose time passes only when it is told to. Its files, database and network are
/// real; its storage directory is temporary and survives `restart`.
class SimulatedDevice {
public:
    explicit SimulatedDevice(DeviceModel model = DeviceModel::Tablet);
    virtual ~SimulatedDevice();

    /// What the next run starts with. A change takes effect at `restart`.
    [[nodiscard]] Environment& environment() { return environment_; }

    /// Makes the next run use this configuration document and trust this certificate (PEM).
    void configure(const QByteArray& configuration, const QByteArray& certificate);

    /// Ends the run, as if the process had ended, and starts a new one.
    void restart();
    void restartAs(DeviceModel model);

    [[nodiscard]] Hand& hand() { return hand_; }
    [[nodiscard]] ManualClock& clock() { return *clock_; }
    [[nodiscard]] MemoryKeyring& keyring() { return *keyring_; }

    /// Finishes the workers' jobs and runs what is due now, without letting time pass.
    void settle();

    /// Lets time pass, settling after each timer and frame. It doesn't wait for servers.
    void advance(Duration duration);

    /// Lets exactly `count` frames run.
    void runFrames(int count = 1);

    /// Lets time pass, frame by frame, until `condition` holds; false if it doesn't within `limit`. While a
    /// server's answer is awaited the clock crawls, so that a slow machine is not taken for a time-out.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, Duration limit = 30s);

    /// Waits, with the clock standing still, until `condition` holds; false if nothing is left to wait for.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

    void setFreeSpace(qint64 bytes) { freeSpace_ = bytes; }

    /// The addresses that reached the system's browser or mail program.
    [[nodiscard]] const QList<QUrl>& launchedUrls() const { return launchedUrls_; }

protected:
    /// Called when `restart` has started a new run.
    virtual void runStarted() {}
    void endRun() { runtime_.reset(); }

private:
    QTemporaryDir storage_;
    QTemporaryFile configuration_;
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
    std::shared_ptr<MemoryKeyring> keyring_ = std::make_shared<MemoryKeyring>();
    qint64 freeSpace_ = qint64{1} << 36;
    QList<QUrl> launchedUrls_;
    Hand hand_{*this};
    Environment environment_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace oblanto::sim
