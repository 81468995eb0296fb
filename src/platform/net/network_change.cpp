/*
 * Turns the system's reachability and transport signals into the runtime's `networkChange`. One
 * timer slot serves first for the delayed start and then for gathering bursts of changes.
 */
#include "platform/net/network_change.h"

#include <QNetworkInformation>

#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

constexpr auto kStartDelay = 2s;
/// Joining a network goes through several states, of which only the last matters.
constexpr auto kSettleTime = 300ms;

class NetworkWatcher {
public:
    void start() {
        pending_ = after(kStartDelay, lifetime_, [this] { listen(); });
    }

private:
    void listen() {
        // Without a backend that reports reachability, nothing is connected and no change is ever
        // raised.
        if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
            return;
        }
        const auto changed = [this] {
            // Each change replaces the waiting timer: changes at 0, 100 and 250 ms give one
            // dispatch, at 550 ms.
            pending_ = after(kSettleTime, lifetime_, [] { Runtime::current().networkChange().dispatch(); });
        };
        const QNetworkInformation* system = QNetworkInformation::instance();
        QObject::connect(system, &QNetworkInformation::reachabilityChanged, &receiver_, changed);
        QObject::connect(system, &QNetworkInformation::transportMediumChanged, &receiver_, changed);
    }

    // The connections' context object: once it is destroyed, Qt no longer calls the lambdas that
    // hold `this`.
    QObject receiver_;
    ScopedConnection pending_;
    Lifetime lifetime_;
};

}  // namespace

void watchNetworkChanges() {
    runLocal<NetworkWatcher>().start();
}

}  // namespace oblanto
