/*
 * Loads an issue's bundle by key, announces page changes and hands the open issue on to the
 * thumbnail view. The key, page and item are stored at once, while the bundle follows only when
 * the repository has answered.
 */
#include "screens/viewmodel/reader_view_model.h"

#include <utility>

#include "core/navigation/segments.h"

namespace oblanto {

ReaderViewModel::ReaderViewModel(std::shared_ptr<IBundleRepository> bundleRepository,
                                 std::shared_ptr<DeleteBundlesSignal> deleteBundleSignal, Injector& injector)
    : ViewModelBase(injector),
      bundleRepository_(std::move(bundleRepository)),
      deleteBundleSignal_(std::move(deleteBundleSignal)) {}

void ReaderViewModel::setCurrentPage(int page) {
    propertyChange_.set(kCurrentPage, currentPage_, page, /*force=*/true);
}

void ReaderViewModel::setCurrentThumb(int page) {
    propertyChange_.set(kCurrentThumb, currentThumb_, page, /*force=*/true);
}

void ReaderViewModel::deleteBundle() {
    deleteBundleSignal_->dispatch({.keys = {key_}}, sharedOf(this));
}

IPromise<> ReaderViewModel::initializePublication(const QString& key, int page, const InventoryItem& item) {
    // Assigned directly, without a property change; the page can be read before the bundle is
    // there.
    currentPage_ = page;
    key_ = key;
    inventoryItem_ = item;
    return bundleRepository_->getBundleByKey(key).pipeInto(whileAlive([this](const OpenedBundle& opened) {
        // Builds a separate Bundle from the opened one, so dispose works on this view model's own
        // object.
        auto bundle = std::make_shared<Bundle>(*opened);
        // Tested before bundle_ is assigned: an issue with 0 pages rejects the promise and leaves
        // the earlier bundle in place.
        if (bundle->numPages() == 0) {
            return Promise::rejected(Error("The issue has no pages"));
        }
        bundle_ = std::move(bundle);
        return Promise::resolved();
    }));
}

void ReaderViewModel::showThumbnails() {
    // The reader goes along as a weak pointer, so these arguments don't keep it alive.
    request(QString("*/") + segments::kThumbNavigation,
            {ViewArguments::of(bundle_, currentPage_, std::weak_ptr<IReaderViewModel>(sharedOf(this)))});
}

void ReaderViewModel::dispose() {
    lifetime_.end();
    deleteDone_.removeAll();
    propertyChange_.removeAll();
    // The member is null before the bundle is disposed, while the temporary pointer keeps the
    // object alive until the call returns.
    disposeIfPossible(std::exchange(bundle_, nullptr).get());
}

}  // namespace oblanto
