#include "core/controller/publication/delete_bundles_command.h"

namespace oblanto {

void DeleteBundlesCommand::execute() {
    const IPromise<> deleted = args_.keys.isEmpty()
                                   ? Promise::resolved()
                                   : locks_->changes.run(keepAlive([this] { return deleteAll(); }));
    deleted.thenFinally([receiver = receiver_] { receiver->deleteDone().dispatch(); });
}

// The files go before the rows do. As at the end of a download, the time of the last synchronisation is taken
// away meanwhile, so that a full one follows a deletion that was cut short.
IPromise<> DeleteBundlesCommand::deleteAll() {
    const std::optional<QDateTime> lastSyncAt = inventoryRepo_->takeLastSyncAt();
    IPromise<> all = Promise::resolved();
    for (const QString& key : args_.keys) {
        if (bundleRepo_->deleteBundle(key)) {
            const IPromise<> statusReset = resetStatus(key);
            all = Promise::when(all, statusReset, inventoryRepo_->removePagesByKey(key));
        }
    }
    return all.fullfills(keepAlive([this, lastSyncAt] { inventoryRepo_->setLastSyncAt(lastSyncAt); }));
}

IPromise<> DeleteBundlesCommand::resetStatus(const QString& key) {
    return inventoryRepo_->getItemByKey(key).pipeInto(keepAlive([this](std::optional<InventoryItem> row) {
        if (!row) {
            return Promise::resolved();
        }
        row->markNotDownloaded();
        return inventoryRepo_->updateItem(*row);
    }));
}

}  // namespace oblanto
