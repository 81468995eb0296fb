#pragma once

#include <QDir>
#include <QString>

#include "simulator/driver/app_driver.h"
#include "simulator/program/options.h"

namespace oblanto::sim {

/// A walk through every screen, by touch and key, on a new device without a window. It expects the stand-in
/// publisher's sample magazine, and leaves a numbered picture of each step.
class Tour {
public:
    explicit Tour(const Options& options);

    /// Throws an Error if a step fails, after taking a picture of where it did.
    void take();

private:
    void launch();
    void logIn();
    void searchAllIssues();
    void readNews();
    void readHelp();
    void download();
    void read();
    void browseThumbnails();
    void searchInsideIssue();
    void browseArchive();
    void startOffline();

    /// Takes the picture of a step. At a pixel ratio it must look the same in a window at that ratio.
    void show(const QString& step);
    void show(const QString& step, const QImage& picture);

    Options options_;
    QDir folder_;
    int steps_ = 0;
    QStringList uncaught_;
    SimulatedDevice device_;
    Hand& hand_ = device_.hand();
    AppDriver app_{device_};
};

}  // namespace oblanto::sim
