/*
 * Carries one request for an issue from the inventory lookup, through any question to the user, to
 * the reader or a download. The command is also the receiver of the deletion it asks for, so it
 * offers `deleteDone` to whoever carries that out.
 */
#pragma once

#include <memory>

#include "core/modal/i_modal_resolver.h"
#include "core/navigation/i_view_resolver.h"
#include "core/repository/bundle/i_bundle_repository.h"
#include "core/repository/inventory/i_inventory_repository.h"
#include "core/signals/navigation_signals.h"
#include "core/signals/publication_signals.h"
#include "platform/injection/injector.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// Shows an issue in the reader if it is on the device, and otherwise has it downloaded if there is room.
class RequestPublicationCommand : public Owner, public IDeleteDoneReciever {
public:
    RequestPublicationCommand(RequestPublicationArgs args, std::shared_ptr<IDownloadStatusReciever> receiver,
                              std::shared_ptr<IInventoryRepository> inventoryRepo,
                              std::shared_ptr<IBundleRepository> bundleRepo,
                              std::shared_ptr<RequestSignal> requestSignal,
                              std::shared_ptr<DeleteBundlesSignal> deleteBundleSignal,
                              std::shared_ptr<IModalResolver> modal,
                              std::shared_ptr<IViewResolver> viewResolver, Injector& injector);

    void execute();

    [[nodiscard]] Signal<>& deleteDone() override { return deleteDone_; }

private:
    // An empty `item` means that the key has no row; the request then ends with a warning in the
    // log.
    void open(const std::optional<InventoryItem>& item);
    void showPublication();
    void askAboutMissingFile();
    void askAboutStorage();
    // Reads `item_`, so it may be called only after `open` has stored the row.
    void download();
    void refreshList();

    RequestPublicationArgs args_;
    // Also handed to a new download command, which takes its progress signal from it.
    std::shared_ptr<IDownloadStatusReciever> receiver_;
    std::shared_ptr<IInventoryRepository> inventoryRepo_;
    std::shared_ptr<IBundleRepository> bundleRepo_;
    std::shared_ptr<RequestSignal> requestSignal_;
    std::shared_ptr<DeleteBundlesSignal> deleteBundleSignal_;
    std::shared_ptr<IModalResolver> modal_;
    std::shared_ptr<IViewResolver> viewResolver_;
    // Held by reference, so the injector must outlive the command.
    Injector& injector_;
    // Default-constructed until `open` has found a row.
    InventoryItem item_;
    Signal<> deleteDone_;
};

}  // namespace oblanto
