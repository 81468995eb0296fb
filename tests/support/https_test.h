#pragma once

#include <QStringList>

#include "platform/net/http_request.h"
#include "platform/net/transfer_events.h"
#include "publisher/http/https_server.h"
#include "support/device_test.h"

namespace oblanto {

/// A test with a bare HTTPS server that the device trusts.
class HttpsTest : public DeviceTest {
protected:
    HttpsTest() {
        environment().trustedCertificates = server_.certificatePem();
        restart();
    }

    [[nodiscard]] HttpRequest get(const QString& path) const { return {.url = server_.url(path)}; }

    /// Notes the name of each event that ends one of the source's transfers in `endings_`.
    void watch(TransferEvents& source) {
        source.complete().add(lifetime_, [this] { endings_ << "complete"; });
        source.ioError().add(lifetime_, [this] { endings_ << "ioError"; });
        source.securityError().add(lifetime_, [this] { endings_ << "securityError"; });
    }

    /// Waits for the next ending; empty if there is nothing to wait for.
    [[nodiscard]] QString ending() {
        return waitUntil([this] { return !endings_.isEmpty(); }) ? endings_.takeFirst() : QString();
    }

    publisher::HttpsServer server_;
    QStringList endings_;
};

}  // namespace oblanto
