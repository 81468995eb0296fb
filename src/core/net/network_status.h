/*
 * Pairs each reported status with the one before it, so that a listener can tell a change from a
 * repeat without keeping state.
 */
#pragma once

#include <QString>

namespace oblanto {

enum class NetworkStatus { offline = 0, online = 1 };

[[nodiscard]] QString nameOf(NetworkStatus status);
[[nodiscard]] QString toString(NetworkStatus status);

/// One report of the network monitor, which may repeat the one before.
struct NetworkStatusUpdate {
    // Both start as offline, so a first report of offline is no change, while a first report of
    // online makes `wentOnline` true.
    NetworkStatus status = NetworkStatus::offline;
    NetworkStatus previousStatus = NetworkStatus::offline;

    [[nodiscard]] bool online() const { return status == NetworkStatus::online; }
    [[nodiscard]] bool offline() const { return !online(); }
    [[nodiscard]] bool wentOnline() const { return online() && status != previousStatus; }
    [[nodiscard]] bool wentOffline() const { return offline() && status != previousStatus; }

    [[nodiscard]] QString toString() const;
};

}  // namespace oblanto
