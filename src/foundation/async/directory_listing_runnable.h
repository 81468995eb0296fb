#pragma once

#include <QStringList>

#include "foundation/async/async_runnable.h"

namespace oblanto {

/// Lists a directory, off the main thread. It fails with an ErrorEvent if the directory cannot be read.
class DirectoryListingRunnable : public AsyncRunnable {
public:
    explicit DirectoryListingRunnable(QString path) : directory(std::move(path)) {}

    IPromise<> execute() override;
    void dispose() override { lifetime_.end(); }

    /// The full paths of the files and directories found; empty until the listing has arrived.
    [[nodiscard]] const QStringList& files() const { return outcome; }

    QString directory;
    QStringList outcome;
};

}  // namespace oblanto
