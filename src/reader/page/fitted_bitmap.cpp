/*
 * Checks at each paint whether the reduced picture still matches its pixels on screen, and at the
 * first mismatch replaces it, once, with a full decode. A picture that load() did not get at the
 * requested size stays a plain Bitmap and is never watched.
 */
#include "reader/page/fitted_bitmap.h"

#include <utility>

#include "foundation/async/async_loader.h"
#include "platform/display/geometry.h"
#include "platform/runtime/frame_loop.h"

namespace oblanto {

IPromise<std::shared_ptr<Bitmap>> FittedBitmap::load(const QByteArray& file, QSize size, Reread reread) {
    return AsyncLoader::loadReduced(file, size)
        .pipeInto([size, reread = std::move(reread)](const std::shared_ptr<Bitmap>& decoded) {
            const bool reduced = decoded->image().size() == size;
            return Promise::resolved(reduced ? std::make_shared<FittedBitmap>(decoded->image(), reread)
                                             : decoded);
        });
}

FittedBitmap::FittedBitmap(QImage reduced, Reread reread)
    : Bitmap(std::move(reduced)),
      reread_(std::move(reread)),
      watching_(FrameLoop::current().paint().add(lifetime_, [this] { growIfResized(); })) {}

void FittedBitmap::growIfResized() {
    const QRectF shown = globalTransform().mapRect(QRectF(image().rect()));
    if (stage() != nullptr && pixelSizeOf(shown.size()) != image().size()) {
        // Both the watch and the reader are given up before the request, so later paints cannot
        // start another. If reading fails, the reduced picture stays.
        watching_.disconnect();
        std::exchange(reread_, {})()
            .pipeInto([](const QByteArray& file) { return AsyncLoader::load(file); })
            .fullfills(whileAlive([this](const std::shared_ptr<Bitmap>& full) { take(full->image()); }));
    }
}

void FittedBitmap::take(const QImage& full) {
    // Read before the image changes, so that the full picture can be squeezed into the space of
    // the reduced one.
    const QSizeF size(width(), height());
    setImage(full);
    setWidth(size.width());
    setHeight(size.height());
}

}  // namespace oblanto
