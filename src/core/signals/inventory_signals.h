#pragma once

#include <QDateTime>
#include <memory>
#include <optional>

#include "platform/signals/signal.h"

// The commands behind these signals don't keep their view model alive: once its screen has dropped it, they
// finish their work and tell nobody.

namespace oblanto {

class IInventoryViewModel;
class IStartViewModel;

/// Lists the newest issues, and then synchronises.
class InitializeTopTenSignal : public Signal<std::shared_ptr<IStartViewModel>> {};

struct LoadInventoryArgs {
    std::weak_ptr<IInventoryViewModel> viewModel;
    bool forceFullSync = false;
    bool onlyLocalItems = false;
    /// The bounds of the issues' dates, both included.
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
};

/// Lists the archive, and then synchronises unless the list is filtered or the network is offline.
class LoadInventorySignal : public Signal<LoadInventoryArgs> {};

struct SyncInventoryArgs {
    /// May be empty.
    std::weak_ptr<IInventoryViewModel> viewModel;
    bool forceFullSync = false;
};

/// Synchronises, whatever the state of the network.
class SyncInventorySignal : public Signal<SyncInventoryArgs> {};

}  // namespace oblanto
