/*
 * Builds requests as plain values and sends nothing. The back-end functions call the publishing
 * ones and put an Accept header on the result, so a change to PublishingRequest reaches both
 * kinds.
 */
#include "core/net/backend_request.h"

#include "core/app/app_config.h"

namespace oblanto {
namespace {

constexpr QLatin1String kXml{"text/xml"};

HttpRequest acceptingXml(HttpRequest request) {
    request.headers.push_back({"Accept", kXml});
    return request;
}

}  // namespace

HttpRequest BackendRequest::get(const QString& uri) {
    return acceptingXml(PublishingRequest::get(uri));
}

HttpRequest BackendRequest::head(const QString& uri) {
    // Starting from `get` gives the HEAD request the same headers as the GET it stands in for.
    HttpRequest request = get(uri);
    request.method = HttpMethod::Head;
    return request;
}

HttpRequest BackendRequest::post(const QString& uri, const QByteArray& xml) {
    return acceptingXml(PublishingRequest::post(uri, xml));
}

HttpRequest PublishingRequest::get(const QString& uri) {
    HttpRequest request{.url = QUrl(uri)};
    if (const HttpHeader& version = AppConfig::current().apiVersionHeader; !version.name.isEmpty()) {
        request.headers.push_back(version);
    }
    return request;
}

HttpRequest PublishingRequest::post(const QString& uri, const QByteArray& xml) {
    // This is PublishingRequest's own `get`, so BackendRequest::post adds its Accept header only
    // once.
    HttpRequest request = get(uri);
    request.method = HttpMethod::Post;
    request.contentType = kXml;
    request.body = xml;
    return request;
}

}  // namespace oblanto
