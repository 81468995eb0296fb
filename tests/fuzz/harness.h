#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "platform/runtime/runtime.h"
#include "platform/runtime/system_clock.h"

namespace oblanto {

/// Starts the one run that all inputs share, unless it has started.
inline void ensureRuntime() {
    struct Run {
        int argumentCount = 0;
        QCoreApplication application{argumentCount, nullptr};
        QTemporaryDir storage;
        Runtime runtime{{.clock = std::make_shared<SystemClock>(), .storageDirectory = storage.path()}};
    };
    // Never destroyed: libFuzzer leaves through exit(), when Qt is no longer whole.
    [[maybe_unused]] static const Run* const run = std::make_unique<Run>().release();
}

}  // namespace oblanto
