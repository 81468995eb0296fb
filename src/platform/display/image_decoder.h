#pragma once

#include <QByteArray>
#include <QImage>
#include <QTransform>
#include <functional>
#include <optional>
#include <utility>

#include "platform/display/filters.h"
#include "platform/display/layer.h"
#include "platform/runtime/error.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// Whether `bytes` begin like a picture that can be decoded. It reads the header only.
[[nodiscard]] bool isPicture(const QByteArray& bytes);

/// Lets go of `picture` on the thread that decodes. A large picture's memory goes back to the system as soon
/// as it is freed, which takes milliseconds, and a page turn frees a few. Main thread only, while a run
/// lasts.
void releaseOffMainThread(QImage picture);

/// Turns the bytes of a JPEG, PNG or GIF file into an image that is ready to paint, off the main thread.
///
/// Anything else is an error, and so is a picture above the size limit. Of an animation only the first frame
/// is read. Destroying the decoder cancels its work; its own listeners may do so.
class ImageDecoder {
public:
    static constexpr int kMaxSide = 16384;
    static constexpr qint64 kMaxPixels = 50'000'000;

    /// How a picture is shown when it first is, as a display object that holds just a bitmap of it: where
    /// that object's coordinates and its parent's land on the device, and the object's filters.
    struct Showing {
        QTransform toDevice;
        QTransform parentToDevice;
        Filters filters;
    };
    /// Works a showing out from the picture's size, on the decoding thread; so it must own all it touches.
    using ShowingOf = std::function<Showing(QSize size)>;

    /// Ends with one `complete` or one `ioError`, never inside this call. It replaces a decoding in progress.
    /// A picture that is wider and higher than a valid `reducedSize` is reduced to just that size. With
    /// `showing`, the layer that its filters paint from is made there too (see `takeLayer`), so that the
    /// frame that first shows the picture doesn't have to.
    void decode(QByteArray bytes, QSize reducedSize = {}, ShowingOf showing = {});
    void cancel();

    [[nodiscard]] Signal<const QImage&>& complete() { return complete_; }
    [[nodiscard]] Signal<const ErrorEvent&>& ioError() { return ioError_; }

    /// During `complete`, after a decoding with a showing: the layer made for it (Bitmap::layerOf). It is
    /// kept until it is taken, or the next decoding starts.
    [[nodiscard]] std::optional<Layer> takeLayer() { return std::exchange(layer_, std::nullopt); }

private:
    std::optional<Layer> layer_;
    Signal<const QImage&> complete_;
    Signal<const ErrorEvent&> ioError_;
    Lifetime lifetime_;
};

}  // namespace oblanto
