#pragma once

#include "core/service/cover/i_thumbnail_service.h"
#include "foundation/interfaces/i_disposable.h"
#include "platform/display/image_decoder.h"
#include "platform/display/sprite.h"

namespace oblanto {

/// An issue's cover picture at its own size, empty until it has been fetched and decoded. One that cannot be
/// had stays empty, and says nothing.
class AsyncCoverBitmap : public Sprite, public IDisposable {
public:
    AsyncCoverBitmap(QString key, PublicationCoverType type);

    /// Settles when the bytes have come, or failed to; `complete` follows once they are decoded. While a load
    /// is under way, this is its promise.
    IPromise<> startLoadPromise();

    [[nodiscard]] Signal<>& complete() { return complete_; }

    [[nodiscard]] bool hasPicture() const { return numChildren() > 0; }
    /// Frees the picture, or abandons its load. The size stays, and a new load brings the picture back.
    void unload();

    void dispose() override;

private:
    QString key_;
    PublicationCoverType type_;
    std::shared_ptr<IThumbnailService> service_;
    IPromise<> load_;
    ImageDecoder decoder_;
    Signal<> complete_;
};

}  // namespace oblanto
