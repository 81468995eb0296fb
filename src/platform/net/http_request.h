#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>
#include <vector>

#include "platform/runtime/clock.h"

namespace oblanto {

enum class HttpMethod { Get, Post, Head };

/// Requests in different lanes never wait for one another's connections.
enum class HttpLane {
    Calls,      ///< Short exchanges that the user waits for.
    Resources,  ///< Pictures and the like, which come by the dozen.
    Downloads,  ///< Large files.
};

struct HttpHeader {
    QString name;
    QString value;

    bool operator==(const HttpHeader&) const = default;
};

/// What to ask a server. Certificates are always verified, and no redirect leads from HTTPS to HTTP.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    /// With any scheme but "https" and "http" the request fails.
    QUrl url;
    /// A header without a name is not sent.
    std::vector<HttpHeader> headers;
    /// Of a POST's body.
    QString contentType = "application/x-www-form-urlencoded";
    QByteArray body;
    /// The request fails when nothing arrives for this long.
    std::optional<Duration> idleTimeout;
};

}  // namespace oblanto
