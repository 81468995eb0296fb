/*
 * Serves a cover from the cache file if there is one, and otherwise downloads, checks and caches
 * it. Both ways end in `finishWith`, which does the file work on a worker and then signals the
 * waiting load. `step_` holds the one step in progress, so replacing or disconnecting it is what
 * abandons an earlier load.
 */
#include "core/service/cover/thumbnail_service.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include "core/app/app_config.h"
#include "core/model/inventory/issue_key.h"
#include "core/net/backend_request.h"
#include "foundation/utils/string_utils.h"
#include "platform/display/image_decoder.h"
#include "platform/storage/file_system.h"

namespace oblanto {
namespace {

constexpr auto kTimeout = 10000ms;

QString cacheDirectory() {
    return storagePath("cache/covers");
}

QString cacheFileOf(const QString& key, PublicationCoverType type) {
    // The type is part of the name, so the small and the large cover of an issue do not overwrite
    // each other.
    return cacheDirectory() + '/' +
           StringUtils::format("{0}_cover{1}.jpg", keyInFileName(key), valueOf(type));
}

QString addressOf(const QString& key, PublicationCoverType type) {
    const AppConfig& config = AppConfig::current();
    // The key is percent-encoded, as it may hold characters that have a meaning of their own in an
    // address.
    return StringUtils::format(
        type == PublicationCoverType::Small ? config.coverImageBaseUriSmall : config.coverImageBaseUriLarge,
        QString::fromLatin1(QUrl::toPercentEncoding(key)));
}

// Checked before it is written, since a file in the cache is later returned without another look:
// an error page stored here would be served as the cover from then on.
QByteArray cachePicture(const QByteArray& bytes, const QString& cacheFile) {
    if (!isPicture(bytes)) {
        throw IOError("The cover is no picture");
    }
    try {
        replaceFile(cacheFile, bytes);
    } catch (const IOError&) {
        // The cover can be shown all the same, and is fetched again next time.
    }
    return bytes;
}

}  // namespace

ThumbnailService::ThumbnailService() {
    QDir().mkpath(cacheDirectory());
}

IPromise<> ThumbnailService::loadThumbnail(const QString& publicationKey, PublicationCoverType type) {
    // The previous load is stopped first, so that its late result cannot settle the new one.
    abort();
    // Passed to each way of failing: it stops the work still going on and hands the event on as
    // the reason.
    const auto stop = [this](const auto& event) {
        aborter().abort();
        return event;
    };
    // The new load listens before any work starts, so that it cannot miss a signal.
    load_ = {};
    load_.resolveOn(complete_, [this] { aborter().reset(); })
        .rejectOn(fileError_, stop)
        .rejectOn(loader_.ioError(), stop)
        .rejectOn(loader_.securityError(), stop)
        .rejectAfter(kTimeout, stop);

    if (const QString cacheFile = cacheFileOf(publicationKey, type); QFile::exists(cacheFile)) {
        finishWith([cacheFile] { return readFile(cacheFile); });
    } else {
        download(addressOf(publicationKey, type), cacheFile);
    }
    aborter().setTimeLimitInMs(kTimeout);
    aborter().start();
    return load_.promise();
}

void ThumbnailService::removeThumbnail(const QString& publicationKey, PublicationCoverType type) {
    QFile::remove(cacheFileOf(publicationKey, type));
}

void ThumbnailService::abort() {
    // Disconnected before the loader is closed, so that closing cannot lead into the next step.
    step_.disconnect();
    loader_.close();
}

void ThumbnailService::download(const QString& uri, const QString& cacheFile) {
    step_ = loader_.complete().addOnce(lifetime_, [this, cacheFile] {
        // The job carries its own bytes and path, as it runs on the worker and should not reach
        // into the service.
        finishWith([bytes = loader_.data(), cacheFile] { return cachePicture(bytes, cacheFile); });
    });
    loader_.load(PublishingRequest::get(uri));
}

void ThumbnailService::finishWith(std::function<QByteArray()> job) {
    step_ = fileWorker().run(
        lifetime_, std::move(job),
        [this](QByteArray bytes) {
            // The bytes have to be in place before the signal, because whoever waits for the load
            // reads them as soon as it resolves.
            bytes_ = std::move(bytes);
            complete_.dispatch();
        },
        [this](const Error& error) { fileError_.dispatch({error.message()}); });
}

}  // namespace oblanto
