#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "core/model/bundle/bundle_reader.h"
#include "core/model/bundle/bundle_toc_item.h"
#include "core/model/bundle/read_bundle_data_runnable.h"
#include "foundation/async/promise.h"
#include "foundation/interfaces/i_disposable.h"
#include "platform/xml/xml_element.h"

namespace oblanto {

/// An opened issue: its list of pages, and the way from a page to the bytes of its three pictures.
///
///     bundle.read(bundle.getPreviewTocItem(page)).fullfills(whileAlive([](const QByteArray& bytes) {...}));
///
/// A disposed bundle has no pages.
class Bundle : public IDisposable {
public:
    /// `data` must have been opened successfully.
    explicit Bundle(const ReadBundleDataRunnable& data);

    /// The key that the metadata gives.
    [[nodiscard]] const QString& key() const { return key_; }
    /// The root of content.xml, with one `page` child for each page.
    [[nodiscard]] const XmlElement& content() const { return content_; }
    [[nodiscard]] const std::vector<BundleTocItem>& toc() const { return toc_; }
    [[nodiscard]] const QString& file() const { return file_; }
    [[nodiscard]] qint64 basePosition() const { return basePosition_; }
    [[nodiscard]] int numPages() const { return static_cast<int>(pageIndexes_.size()); }
    /// The `index` of each page, in reading order: the key of its pictures, which need not count from 0.
    [[nodiscard]] const std::vector<int>& pageIndexes() const { return pageIndexes_; }
    /// The `index` of the page at that place in reading order, counted from 0, if the issue has one there.
    [[nodiscard]] std::optional<int> pageIndexAt(int position) const;

    /// The entries of a page's full picture, preview and thumbnail; absent if the page or the entry is.
    [[nodiscard]] std::optional<BundleTocItem> getContentTocItem(int page) const;
    [[nodiscard]] std::optional<BundleTocItem> getPreviewTocItem(int page) const;
    [[nodiscard]] std::optional<BundleTocItem> getThumbnailTocItem(int page) const;

    /// The first `page` element with this `index`, or the null element.
    [[nodiscard]] XmlElement getPageData(int page) const { return pages_.value(page); }

    /// Resolves with the entry's bytes; reads are served in order. Without an entry it is rejected already.
    IPromise<QByteArray> read(const std::optional<BundleTocItem>& item);

    /// Reads that have not been served never settle.
    void dispose() override;

private:
    [[nodiscard]] std::optional<BundleTocItem> entryNamedBy(int page, const QString& attribute) const;

    QString file_;
    qint64 basePosition_;
    QString key_;
    XmlElement content_;
    QHash<int, XmlElement> pages_;
    std::vector<int> pageIndexes_;
    std::vector<BundleTocItem> toc_;
    BundleReader reader_;
};

}  // namespace oblanto
