#include "foundation/async/async_loader.h"

#include "foundation/async/deferred_dispatcher.h"
#include "platform/display/image_decoder.h"

namespace oblanto {
namespace {

class Decoding : public Owner {
public:
    IPromise<std::shared_ptr<Bitmap>> start(const QByteArray& bytes, QSize size) {
        return dispatcher_.rejectIf(bytes.isNull(), "ByteArray argument is null")
            .resolveOn(decoder_.complete(),
                       [](const QImage& image) { return std::make_shared<Bitmap>(image); })
            .rejectOn(decoder_.ioError())
            .whenDone(keepAlive([] {}))
            .run([&] { decoder_.decode(bytes, size); });
    }

private:
    ImageDecoder decoder_;
    DeferredDispatcher<std::shared_ptr<Bitmap>> dispatcher_;
};

}  // namespace

IPromise<std::shared_ptr<Bitmap>> AsyncLoader::load(const QByteArray& bytes) {
    return loadReduced(bytes, {});
}

IPromise<std::shared_ptr<Bitmap>> AsyncLoader::loadReduced(const QByteArray& bytes, QSize size) {
    return std::make_shared<Decoding>()->start(bytes, size);
}

}  // namespace oblanto
