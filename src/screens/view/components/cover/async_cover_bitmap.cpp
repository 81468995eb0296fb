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
        drawing().fillRect(image.rect(), Qt::transparent);
        complete_.dispatch();
    });
    decoder_.ioError().add(lifetime_, [this] { service_ = nullptr; });
}

IPromise<> AsyncCoverBitmap::startLoadPromise() {
    if (!service_ || load_.state() == PromiseState::REJECTED) {
        service_ = std::make_shared<ThumbnailService>();
        load_ = service_->loadThumbnail(key_, type_);
        load_.fullfills(whileAlive([this] { decoder_.decode(service_->bytes()); }));
    }
    return load_;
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
