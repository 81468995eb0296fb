#pragma once

#include "core/service/cover/i_thumbnail_service.h"
#include "core/service/service_base.h"
#include "foundation/async/deferred_dispatcher.h"
#include "platform/net/http_loader.h"

namespace oblanto {

/// Takes covers from the cache, or else from the publishing platform. Only a picture is cached, in one step.
class ThumbnailService : public ServiceBase, public IThumbnailService {
public:
    ThumbnailService();

    [[nodiscard]] const QByteArray& bytes() const override { return bytes_; }
    IPromise<> loadThumbnail(const QString& publicationKey, PublicationCoverType type) override;
    void removeThumbnail(const QString& publicationKey, PublicationCoverType type) override;

    /// Stops the reading or the transfer. The load is left to time out.
    void abort() override;

private:
    void download(const QString& uri, const QString& cacheFile);
    /// Ends the load with the bytes that `job` returns on the file worker, or with what it throws.
    void finishWith(std::function<QByteArray()> job);

    QByteArray bytes_;
    HttpLoader loader_;
    Signal<> complete_;
    Signal<const ErrorEvent&> fileError_;
    DeferredDispatcher<> load_;
    ScopedConnection step_;
};

}  // namespace oblanto
