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
    /// How a picture sits in its parent: its scale there, and its filters.
    struct Fit {
        double scale = 1;
        Filters filters;
    };
    /// Works a fit out from the picture's size. It is called on the decoding thread as well, so it must own
    /// all that it touches.
    using Fitting = std::function<Fit(QSizeF size)>;

    AsyncCoverBitmap(QString key, PublicationCoverType type);

    /// Settles when the bytes have come, or failed to; `complete` follows once they are decoded. While a load
    /// is under way, this is its promise.
    IPromise<> startLoadPromise();

    [[nodiscard]] Signal<>& complete() { return complete_; }

    [[nodiscard]] bool hasPicture() const { return numChildren() > 0; }
    /// Frees the picture, or abandons its load. The size stays, and a new load brings the picture back.
    void unload();

    /// How the pictures that arrive from now on are to be fitted. A picture that is decoded on the stage
    /// comes with the bitmaps of its filters made for that fit, which spares the frame that shows it their
    /// cost.
    void setFitting(Fitting fitting) { fitting_ = std::move(fitting); }
    /// Gives the picture that has arrived the scale and the filters of the fitting.
    void fit();

    void dispose() override;

private:
    /// How a picture that is decoded now will be shown, if it has a fitting and is on the stage.
    [[nodiscard]] ImageDecoder::ShowingOf showing() const;

    QString key_;
    PublicationCoverType type_;
    std::shared_ptr<IThumbnailService> service_;
    IPromise<> load_;
    ImageDecoder decoder_;
    Fitting fitting_;
    Signal<> complete_;
};

}  // namespace oblanto
