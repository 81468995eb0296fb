/*
 * Builds the lazy chains that turn a page index into a bitmap: look up the entry, read its file,
 * decode it. Nothing runs until a chain is released with an index.
 */
#include "reader/page/picture_chain.h"

#include "foundation/async/async_loader.h"
#include "reader/page/fitted_bitmap.h"

namespace oblanto {
namespace {

using Entry = std::optional<BundleTocItem>;

// The member pointer selects which kind of entry is looked up. Each step holds its own shared
// pointer, so the bundle outlives a chain that is still waiting.
auto fileChain(const std::shared_ptr<Bundle>& bundle, Entry (Bundle::*entryOf)(int) const) {
    return suspended<int>()
        .suspend([bundle, entryOf](int page) { return std::invoke(entryOf, *bundle, page); })
        .suspend([bundle](const Entry& entry) { return bundle->read(entry); });
}

}  // namespace

PictureChain thumbnailChain(const std::shared_ptr<Bundle>& bundle) {
    return fileChain(bundle, &Bundle::getThumbnailTocItem).suspend(&AsyncLoader::load);
}

PictureChain previewChain(const std::shared_ptr<Bundle>& bundle, QSize shownSize) {
    return suspended<int>()
        .suspend([bundle](int page) { return bundle->getPreviewTocItem(page); })
        .suspend([bundle, shownSize](const Entry& entry) {
            // Nested inside the reading step so that entry is still at hand: the loader also
            // receives a function that can read the same file again.
            return bundle->read(entry).pipeInto([bundle, entry, shownSize](const QByteArray& file) {
                return FittedBitmap::load(file, shownSize, [bundle, entry] { return bundle->read(entry); });
            });
        });
}

PictureChain mainImageChain(const std::shared_ptr<Bundle>& bundle) {
    return fileChain(bundle, &Bundle::getContentTocItem).suspend(&AsyncLoader::load);
}

}  // namespace oblanto
