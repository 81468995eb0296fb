#pragma once

#include "reader/page/picture_chain.h"
#include "reader/reader_mode.h"

namespace oblanto {

/// What a page cell needs to know of the reader that it lies in.
class IPageContext {
public:
    virtual ~IPageContext() = default;

    [[nodiscard]] virtual ReaderOrientation orientation() const = 0;

    /// Whether the current pages stand still, and so large that their previews won't do.
    [[nodiscard]] virtual bool readingMode() const = 0;

    [[nodiscard]] virtual PictureChain loadPreviewInvocation(QSize shownSize) const = 0;
    [[nodiscard]] virtual PictureChain loadMainImageInvocation() const = 0;
};

}  // namespace oblanto
