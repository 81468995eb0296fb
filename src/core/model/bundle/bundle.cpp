/*
 * Turns the parsed documents of an opened issue into lookups, from a place in reading order to a
 * page index, and from there to a table entry. An entry goes to read, which hands its offset and
 * length to the reader.
 */
#include "core/model/bundle/bundle.h"

#include <algorithm>

#include "foundation/utils/number_utils.h"

namespace oblanto {

// The reader is built from the members file_ and basePosition_, so these must stay declared before
// it.
Bundle::Bundle(const ReadBundleDataRunnable& data)
    : file_(data.file),
      basePosition_(data.basePosition()),
      key_(data.metaData.attribute("key")),
      content_(data.contentData),
      reader_(file_, basePosition_) {
    for (const XmlElement& node : data.toc.children("file")) {
        toc_.push_back(BundleTocItem::parse(node));
    }
    for (const XmlElement& page : content_.children("page")) {
        const int index = NumberUtils::toInt32(page.attribute("index"));
        // Pages with a repeated or absent index are listed too, so that places match the document.
        // Indexes 4, 4, 7 give three places, but pages_ keeps the first 4 and the 7.
        pageIndexes_.push_back(index);
        if (page.hasAttribute("index") && !pages_.contains(index)) {
            pages_.insert(index, page);
        }
    }
}

std::optional<int> Bundle::pageIndexAt(int position) const {
    return position >= 0 && position < numPages() ? std::optional(pageIndexes_[position]) : std::nullopt;
}

std::optional<BundleTocItem> Bundle::getContentTocItem(int page) const {
    return entryNamedBy(page, "contentfile");
}

std::optional<BundleTocItem> Bundle::getPreviewTocItem(int page) const {
    return entryNamedBy(page, "bitmapfile");
}

std::optional<BundleTocItem> Bundle::getThumbnailTocItem(int page) const {
    return entryNamedBy(page, "thumbnailfile");
}

IPromise<QByteArray> Bundle::read(const std::optional<BundleTocItem>& item) {
    if (!item) {
        return Promise::rejected<QByteArray>(ArgumentError("Parameter item must be non-null"));
    }
    return reader_.execute(item->offset, item->length);
}

// File name, key and base position outlast this; numPages falls to 0, so pageIndexAt finds
// nothing.
void Bundle::dispose() {
    content_ = {};
    pages_.clear();
    pageIndexes_.clear();
    toc_.clear();
    reader_.dispose();
}

std::optional<BundleTocItem> Bundle::entryNamedBy(int page, const QString& attribute) const {
    const XmlElement node = getPageData(page);
    const auto entry = std::ranges::find(toc_, node.attribute(attribute), &BundleTocItem::name);
    // Testing the node keeps an unknown page from yielding an entry, whatever the search found.
    return node && entry != toc_.end() ? std::optional(*entry) : std::nullopt;
}

}  // namespace oblanto
