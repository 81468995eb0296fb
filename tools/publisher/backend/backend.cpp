/*
 * Turns a request into a reply by its method and path. News, covers and the ping are fetched
 * without a device key; POST requests, apart from analytics, carry an XML document whose root is
 * `data`, and its attributes hold the key and the parameters. `logIn` gives out the keys that
 * sync, search and bundle then demand. Sync reports an unknown key as a status inside a normal
 * reply, while search and bundle answer with an HTTP error.
 */
#include "publisher/backend/backend.h"

#include <QDomDocument>
#include <QUrl>

#include "publisher/backend/routes.h"
#include "publisher/backend/search_reply.h"
#include "publisher/backend/sync_reply.h"
#include "publisher/xml_writer.h"

namespace oblanto::publisher {
namespace {

constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;

Reply result(XmlWriter::Attributes attributes) {
    XmlWriter xml;
    xml.element("result", attributes);
    return {.body = xml.bytes()};
}

Reply file(const Body& body, const char* contentType) {
    // An empty body counts as missing. `bundle` relies on this when it passes an empty one for an
    // issue that is not on offer.
    return body.size() > 0 ? Reply{.body = body, .contentType = contentType} : Reply::error(kNotFound);
}

}  // namespace

void Backend::setNews(std::vector<NewsArticle> articles) {
    const std::scoped_lock lock(newsMutex_);
    news_ = std::move(articles);
}

Reply Backend::answer(const Request& request) {
    // Any method other than POST is treated as a GET.
    if (request.method != "POST") {
        return get(request.path);
    }
    // This is tested before the XML is parsed, so a body of any form is accepted.
    if (request.path == route::kCollect) {
        return {};  // The server's record of its requests is all the analytics there is.
    }
    QDomDocument document;
    if (!document.setContent(request.body) || document.documentElement().tagName() != "data") {
        return Reply::error(kBadRequest);
    }
    return post(request.path, document.documentElement());
}

Reply Backend::get(const QString& path) const {
    if (path == route::kPing) {
        return {};
    }
    if (path == route::kNews) {
        // The lock is held while the feed is written, as `setNews` may replace the articles from
        // another thread.
        const std::scoped_lock lock(newsMutex_);
        return {.body = newsFeed(news_)};
    }
    return path.startsWith(route::kCovers) ? cover(path) : Reply::error(kNotFound);
}

Reply Backend::post(const QString& path, const QDomElement& data) {
    if (path == route::kLogIn) {
        return logIn(data);
    }
    if (path == route::kFullSync || path == route::kIncrementalSync) {
        return synchronize(data, path == route::kIncrementalSync);
    }
    if (path == route::kSearch) {
        return search(data);
    }
    return path == route::kBundle ? bundle(data) : Reply::error(kNotFound);
}

Reply Backend::cover(const QString& path) const {
    // The path is split before it is decoded, so an encoded slash stays within the key:
    // "paper/a%2Fb/cal" gives the key "a/b" and the size "cal". The size takes in all that follows
    // the key, so a path with further segments is not found.
    const auto issue = catalogue_.find(QUrl::fromPercentEncoding(path.section('/', 1, 1).toUtf8()));
    const QString size = path.section('/', 2);
    if (!issue || (size != "cal" && size != "cas")) {
        return Reply::error(kNotFound);
    }
    return file(size == "cal" ? issue->largeCover : issue->smallCover, "image/jpeg");
}

Reply Backend::logIn(const QDomElement& data) {
    // Without a user name this is a check of a key that the device already has; with one, it is a
    // login that registers the device.
    if (!data.hasAttribute("usr")) {
        return result(
            {{"status", accounts_.knowsDevice(data.attribute("devicekey")) ? "valid" : "unknowndevice"}});
    }
    if (!accounts_.accepts(data.attribute("usr"), data.attribute("pwd"))) {
        return result({{"status", "invalidcredentials"}});
    }
    // `registerDevice` throws for a user without an account, so the credentials must have been
    // accepted first.
    const auto key = accounts_.registerDevice(data.attribute("usr"), data.attribute("adr"));
    return key ? result({{"status", "newdevice"}, {"devicekey", *key}})
               : result({{"status", "devicequotaexceeded"}});
}

Reply Backend::synchronize(const QDomElement& data, bool incremental) {
    if (!accounts_.knowsDevice(data.attribute("devicekey"))) {
        return result({{"status", "unknowndevice"}});
    }
    const QDateTime since = QDateTime::fromString(data.attribute("date"), Qt::ISODate);
    // A missing or malformed date makes `since` invalid. The client then gets the full list,
    // marked "full", even on the incremental path.
    if (incremental && since.isValid()) {
        return {.body = syncReply(catalogue_.list(since), "incremental")};
    }
    return {.body = syncReply(catalogue_.list(), "full")};
}

Reply Backend::search(const QDomElement& data) {
    if (!accounts_.knowsDevice(data.attribute("device"))) {
        return Reply::error(kForbidden);
    }
    // A missing or unreadable page number becomes 0, which `searchReply` takes as the first page.
    return {.body = searchReply(catalogue_.list(), data.text().simplified(), data.attribute("page").toInt())};
}

Reply Backend::bundle(const QDomElement& data) const {
    if (!accounts_.knowsDevice(data.attribute("device"))) {
        return Reply::error(kForbidden);
    }
    const auto issue = catalogue_.find(data.attribute("pub"));
    return file(issue ? *issue->bundle : Body(), "application/octet-stream");
}

}  // namespace oblanto::publisher
