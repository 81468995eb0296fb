/*
 * Holds the state of one open issue: its key, inventory item, bundle, current page and current
 * thumbnail. Use starts with initializePublication, and the bundle may be read once its promise
 * has resolved. The two page setters announce through propertyChange, on which observers register.
 */
#pragma once

#include <memory>

#include "core/repository/bundle/i_bundle_repository.h"
#include "core/signals/publication_signals.h"
#include "screens/viewmodel/i_reader_view_model.h"
#include "screens/viewmodel/view_model_base.h"

namespace oblanto {

/// Opens one issue's bundle, and owns it until it is disposed.
class ReaderViewModel : public ViewModelBase, public IReaderViewModel {
public:
    ReaderViewModel(std::shared_ptr<IBundleRepository> bundleRepository,
                    std::shared_ptr<DeleteBundlesSignal> deleteBundleSignal, Injector& injector);

    // Null before the first successful initializePublication and again after dispose. Returned by
    // value, so a caller's pointer stays valid when the member is cleared, though dispose may
    // already have disposed the bundle behind it.
    [[nodiscard]] std::shared_ptr<Bundle> bundle() const override { return bundle_; }
    [[nodiscard]] int currentPage() const override { return currentPage_; }
    void setCurrentPage(int page) override;
    [[nodiscard]] int currentThumb() const override { return currentThumb_; }
    void setCurrentThumb(int page) override;
    [[nodiscard]] const InventoryItem& inventoryItem() const override { return inventoryItem_; }
    [[nodiscard]] const QString& key() const override { return key_; }
    [[nodiscard]] PropertyChange& propertyChange() override { return propertyChange_; }
    // Not dispatched by this class itself. The delete signal carries the view model, which gives
    // its receiver access to this signal.
    [[nodiscard]] Signal<>& deleteDone() override { return deleteDone_; }

    void deleteBundle() override;
    IPromise<> initializePublication(const QString& key, int page, const InventoryItem& item) override;
    void showThumbnails() override;
    void dispose() override;

private:
    std::shared_ptr<IBundleRepository> bundleRepository_;
    std::shared_ptr<DeleteBundlesSignal> deleteBundleSignal_;
    std::shared_ptr<Bundle> bundle_;
    // Empty until initializePublication stores it; deleteBundle sends this key.
    QString key_;
    InventoryItem inventoryItem_;
    int currentPage_ = 0;
    int currentThumb_ = 0;
    Signal<> deleteDone_;
    PropertyChange propertyChange_;
};

}  // namespace oblanto
