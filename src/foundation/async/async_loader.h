#pragma once

#include <QByteArray>
#include <memory>

#include "foundation/async/promise.h"
#include "platform/display/bitmap.h"

namespace oblanto {

/// Decodes a still picture, off the main thread.
struct AsyncLoader {
    /// Resolves with the picture, fully decoded. Rejects with the decoder's ErrorEvent, or for a null array
    /// with an AsyncShortCircuitEvent.
    [[nodiscard]] static IPromise<std::shared_ptr<Bitmap>> load(const QByteArray& bytes);
    /// The same, but a picture that is wider and higher than `size` is reduced to just that size.
    [[nodiscard]] static IPromise<std::shared_ptr<Bitmap>> loadReduced(const QByteArray& bytes, QSize size);
};

}  // namespace oblanto
