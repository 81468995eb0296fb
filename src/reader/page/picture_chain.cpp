#include "reader/page/picture_chain.h"

#include "foundation/async/async_loader.h"

namespace oblanto {
namespace {

using Entry = std::optional<BundleTocItem>;

PictureChain chainOf(const std::shared_ptr<Bundle>& bundle, Entry (Bundle::*entryOf)(int) const) {
    return suspended<int>()
        .suspend([bundle, entryOf](int page) { return std::invoke(entryOf, *bundle, page); })
        .suspend([bundle](const Entry& entry) { return bundle->read(entry); })
        .suspend(&AsyncLoader::load);
}

}  // namespace

PictureChain thumbnailChain(const std::shared_ptr<Bundle>& bundle) {
    return chainOf(bundle, &Bundle::getThumbnailTocItem);
}

PictureChain previewChain(const std::shared_ptr<Bundle>& bundle) {
    return chainOf(bundle, &Bundle::getPreviewTocItem);
}

PictureChain mainImageChain(const std::shared_ptr<Bundle>& bundle) {
    return chainOf(bundle, &Bundle::getContentTocItem);
}

}  // namespace oblanto
