#pragma once

#include <QByteArray>
#include <QString>

#include "platform/net/http_request.h"

namespace oblanto {

/// Requests to the back end. They accept XML, and carry the API-version header if one is configured.
struct BackendRequest {
    [[nodiscard]] static HttpRequest get(const QString& uri);
    [[nodiscard]] static HttpRequest head(const QString& uri);
    [[nodiscard]] static HttpRequest post(const QString& uri, const QByteArray& xml);
};

/// Requests to the publishing platform, whose replies are bundles and pictures. They carry the API-version
/// header if one is configured.
struct PublishingRequest {
    [[nodiscard]] static HttpRequest get(const QString& uri);
    [[nodiscard]] static HttpRequest post(const QString& uri, const QByteArray& xml);
};

}  // namespace oblanto
