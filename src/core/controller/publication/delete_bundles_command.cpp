/*
 * Deletes the files of the given issues, resets their inventory rows and removes their page texts,
 * then tells the receiver. The work on rows and pages is gathered into one promise, which runs
 * through the `changes` lock.
 */
#include "core/controller/publication/delete_bundles_command.h"

#include "core/repository/inventory/unsynchronized_change.h"

namespace oblanto {

void DeleteBundlesCommand::execute() {
    // With no keys the lock isn't taken, yet the receiver still hears that the deletion is done.
    const IPromise<> deleted =
        args_.keys.isEmpty() ? Promise::resolved() : locks_->changes.run(keepAlive([this] {
            return changeUnsynchronized(inventoryRepo_, [this] { return deleteAll(); });
        }));
    // Runs after a failure too, so the signal says that the work is over, not that it succeeded.
    deleted.thenFinally([receiver = receiver_] { receiver->deleteDone().dispatch(); });
}

// The files go before the rows do.
IPromise<> DeleteBundlesCommand::deleteAll() {
    IPromise<> all = Promise::resolved();
    for (const QString& key : args_.keys) {
        if (bundleRepo_->deleteBundle(key)) {
            const IPromise<> statusReset = resetStatus(key);
            // Folds this key into the promise so far: after keys A and B, `all` waits for the work
            // of both.
            all = Promise::when(all, statusReset, inventoryRepo_->removePagesByKey(key));
        }
    }
    return all;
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
