/*
 * Loads a cover in two stages: a thumbnail service fetches the bytes, then the decoder turns them
 * into the sprite's only child. `service_` also tells whether a load is under way, so it is set
 * when one starts and cleared once decoding ends, fails or is dropped by `unload`.
 */
#include "screens/view/components/cover/async_cover_bitmap.h"

#include "core/service/cover/thumbnail_service.h"
#include "platform/display/bitmap.h"

namespace oblanto {

AsyncCoverBitmap::AsyncCoverBitmap(QString key, PublicationCoverType type)
    : key_(std::move(key)), type_(type) {
    decoder_.complete().add(lifetime_, [this](const QImage& image) {
        service_ = nullptr;
        removeChildren();
        addChild(std::make_shared<Bitmap>(image));
        drawing().clear();
        // `unload` removes only the child, so this invisible rectangle is what keeps the picture's
        // size, and `fit` measures it through `bounds`.
        drawing().fillRect(image.rect(), Qt::transparent);
        if (auto layer = decoder_.takeLayer()) {
            adoptLayer(std::move(*layer));
        }
        complete_.dispatch();
    });
    decoder_.ioError().add(lifetime_, [this] { service_ = nullptr; });
}

IPromise<> AsyncCoverBitmap::startLoadPromise() {
    // A failed fetch leaves `service_` set; without the check for a rejected promise it could not
    // be tried again.
    if (!service_ || load_.state() == PromiseState::REJECTED) {
        service_ = std::make_shared<ThumbnailService>();
        load_ = service_->loadThumbnail(key_, type_);
        load_.fullfills(whileAlive([this] { decoder_.decode(service_->bytes(), {}, showing()); }));
    }
    return load_;
}

void AsyncCoverBitmap::fit() {
    if (hasPicture() && fitting_) {
        Fit fit = fitting_(bounds().size());
        setScale(fit.scale);
        setFilters(std::move(fit.filters));
    }
}

ImageDecoder::ShowingOf AsyncCoverBitmap::showing() const {
    if (!fitting_ || !stage() || !parent()) {
        return {};
    }
    // Only how the parent is scaled and turned matters: the layer is the same wherever it lies.
    const QTransform global = parent()->globalTransform();
    const QTransform parentToDevice(global.m11(), global.m12(), global.m21(), global.m22(), 0, 0);
    // Captures copies and not `this`, because the decoder may call it on its own thread.
    return [fitting = fitting_, parentToDevice](QSize size) {
        Fit fit = fitting(QSizeF(size));
        return ImageDecoder::Showing{
            .toDevice = QTransform(fit.scale, 0, 0, fit.scale, 0, 0) * parentToDevice,
            .parentToDevice = parentToDevice,
            .filters = std::move(fit.filters)};
    };
}

void AsyncCoverBitmap::unload() {
    decoder_.cancel();
    service_ = nullptr;
    removeChildren();
}

void AsyncCoverBitmap::dispose() {
    lifetime_.end();
    unload();
}

}  // namespace oblanto
