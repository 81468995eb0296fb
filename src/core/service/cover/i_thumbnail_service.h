#pragma once

#include <QByteArray>
#include <QString>

#include "core/model/inventory/publication_cover_type.h"
#include "foundation/async/promise.h"

namespace oblanto {

/// Fetches the covers of issues, each only once: they are cached in "cache/covers". A service serves one load
/// at a time; starting another, or dropping the service, abandons it.
class IThumbnailService {
public:
    virtual ~IThumbnailService() = default;

    /// The encoded picture of the last load that completed.
    [[nodiscard]] virtual const QByteArray& bytes() const = 0;

    /// Resolves once `bytes` holds the cover. Rejects if there is no picture to be had, or none within 10 s.
    virtual IPromise<> loadThumbnail(const QString& publicationKey, PublicationCoverType type) = 0;

    /// Takes the cover out of the cache.
    virtual void removeThumbnail(const QString& publicationKey, PublicationCoverType type) = 0;
};

}  // namespace oblanto
