#pragma once

#include <memory>

#include "core/model/bundle/bundle.h"
#include "foundation/async/suspended_invocation.h"
#include "platform/display/bitmap.h"

namespace oblanto {

/// Released with a page's index, it finds, reads and decodes one of the page's pictures, off the main thread.
/// It rejects if the bundle has no such picture, or it cannot be read or decoded.
using PictureChain = SuspendedInvocation<IPromise<std::shared_ptr<Bitmap>>(int)>;

[[nodiscard]] PictureChain thumbnailChain(const std::shared_ptr<Bundle>& bundle);
/// `shownSize` is the number of pixels that the page has on the screen while it is not zoomed.
[[nodiscard]] PictureChain previewChain(const std::shared_ptr<Bundle>& bundle, QSize shownSize);
[[nodiscard]] PictureChain mainImageChain(const std::shared_ptr<Bundle>& bundle);

}  // namespace oblanto
