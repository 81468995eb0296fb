#pragma once

#include "publisher/backend/routes.h"
#include "publisher/publisher.h"
#include "support/device_test.h"

namespace oblanto {

namespace route = publisher::route;
using publisher::Reply;

/// A test on a device that is configured for a stand-in publisher of its own, which has no issues at first.
class BackendTest : public DeviceTest {
protected:
    BackendTest() { restartWith({}); }

    void restartWith(const publisher::AppOptions& options) {
        configure(backend_.configuration(options), backend_.certificatePem());
        restart();
    }

    [[nodiscard]] publisher::Publisher& backend() { return backend_; }
    [[nodiscard]] publisher::HttpsServer& server() { return backend_.server(); }

private:
    publisher::Publisher backend_;
};

}  // namespace oblanto
