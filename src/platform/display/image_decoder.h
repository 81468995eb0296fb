#pragma once

#include <QByteArray>
#include <QImage>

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

    /// Ends with one `complete` or one `ioError`, never inside this call. It replaces a decoding in progress.
    /// A picture that is wider and higher than a valid `reducedSize` is reduced to just that size.
    void decode(QByteArray bytes, QSize reducedSize = {});
    void cancel();

    [[nodiscard]] Signal<const QImage&>& complete() { return complete_; }
    [[nodiscard]] Signal<const ErrorEvent&>& ioError() { return ioError_; }

private:
    Signal<const QImage&> complete_;
    Signal<const ErrorEvent&> ioError_;
    Lifetime lifetime_;
};

}  // namespace oblanto
