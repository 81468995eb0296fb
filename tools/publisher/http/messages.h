#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <map>
#include <optional>

#include "publisher/http/body.h"

namespace oblanto::publisher {

/// A request as it arrived.
struct Request {
    QString method;
    QString path;                        ///< Still percent-encoded, without the leading "/" or the query.
    QString query;                       ///< What follows the "?".
    std::map<QString, QString> headers;  ///< By lower-case name.
    QByteArray body;

    /// The header's value, whatever the case of its name.
    [[nodiscard]] std::optional<QString> header(const QString& name) const {
        const auto found = headers.find(name.toLower());
        return found == headers.end() ? std::nullopt : std::optional(found->second);
    }
};

struct Reply {
    int status = 200;
    Body body;
    QString contentType = "text/xml; charset=utf-8";
    std::map<QString, QString> headers;

    /// An error page, as a web server would send it.
    [[nodiscard]] static Reply error(int status) {
        return {status, "<html><body><h1>" + QByteArray::number(status) + "</h1></body></html>", "text/html"};
    }

    [[nodiscard]] static Reply redirect(const QString& url, int status = 302) {
        return {.status = status, .headers = {{"Location", url}}};
    }
};

/// How a reply travels. By default it goes at once and whole. A stall lasts until the server's `release()`.
struct Delivery {
    bool stall = false;                    ///< Stall before anything is sent.
    std::optional<qint64> stallAfter;      ///< Stall when the head and this many bytes of the body are sent.
    std::optional<qint64> cutAfter;        ///< Drop the connection after this many bytes of the body.
    bool announceLength = true;            ///< Otherwise the body is chunked.
    std::chrono::milliseconds delay{};     ///< Real time to wait before the reply.
    std::optional<qint64> bytesPerSecond;  ///< A slow line, in real time.
};

}  // namespace oblanto::publisher
