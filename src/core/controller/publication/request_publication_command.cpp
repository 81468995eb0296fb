/*
 * Decides what a request for an issue leads to: the reader, a question about a missing file, a
 * question about storage, or a download. `execute` reads the inventory row, and `open` picks the
 * path from the row's status, the file and the room left. The paths share `item_`, so `open` has
 * to set it before it calls them. Answers to the questions arrive through handlers that keep the
 * command alive.
 */
#include "core/controller/publication/request_publication_command.h"

#include "core/app/resources.h"
#include "core/controller/publication/download_bundle_command.h"
#include "core/modal/observer.h"
#include "core/navigation/segments.h"
#include "foundation/logging/logger.h"
#include "foundation/utils/string_utils.h"
#include "foundation/utils/trace_utils.h"

namespace oblanto {

RequestPublicationCommand::RequestPublicationCommand(
    RequestPublicationArgs args, std::shared_ptr<IDownloadStatusReciever> receiver,
    std::shared_ptr<IInventoryRepository> inventoryRepo, std::shared_ptr<IBundleRepository> bundleRepo,
    std::shared_ptr<RequestSignal> requestSignal, std::shared_ptr<DeleteBundlesSignal> deleteBundleSignal,
    std::shared_ptr<IModalResolver> modal, std::shared_ptr<IViewResolver> viewResolver, Injector& injector)
    : args_(std::move(args)),
      receiver_(std::move(receiver)),
      inventoryRepo_(std::move(inventoryRepo)),
      bundleRepo_(std::move(bundleRepo)),
      requestSignal_(std::move(requestSignal)),
      deleteBundleSignal_(std::move(deleteBundleSignal)),
      modal_(std::move(modal)),
      viewResolver_(std::move(viewResolver)),
      injector_(injector) {}

void RequestPublicationCommand::execute() {
    inventoryRepo_->getItemByKey(args_.key)
        .fullfills(keepAlive([this](const std::optional<InventoryItem>& item) { open(item); }))
        .fails(keepAlive([this](const Fault& fault) {
            Logger::log(this, "Failed to read from database: " + fault.toString(), Logger::levels.error);
        }));
}

void RequestPublicationCommand::open(const std::optional<InventoryItem>& item) {
    if (!item) {
        Logger::log(this, "Publication is missing inventory data: " + args_.key, Logger::levels.warning);
        return;
    }
    // Kept as a copy, because an answer in a dialog may start `download` after `item` is gone.
    item_ = *item;
    const bool downloaded = item_.status == InventoryItemStatus::DOWNLOADED;
    // The status alone isn't enough: a row can say DOWNLOADED while its file is missing.
    if (downloaded && bundleRepo_->checkBundleExists(args_.key)) {
        showPublication();
    } else if (downloaded) {
        askAboutMissingFile();
    } else if (item_.bundlesize > 0 && !bundleRepo_->hasRoomFor(item_.bundlesize)) {
        // A row with a size of 0 never gets here: the room check is skipped and the download
        // starts.
        askAboutStorage();
    } else {
        download();
    }
}

void RequestPublicationCommand::showPublication() {
    TraceUtils::current().traceFor(
        *this, StringUtils::format("showPublication: publication={0}, page={1}", item_.title, args_.page));
    requestSignal_->dispatch({segments::kReader, {ViewArguments::of(args_.key, args_.page, item_)}});
}

void RequestPublicationCommand::askAboutMissingFile() {
    modal_->requestConfirm(ModalArgs(messageFor(DictionaryKeys::bundleIsMissing)))
        ->add(Observer::of(keepAlive([this](const ModalResponse& answer) {
            // The deletion is asked for whatever the answer is; the answer decides only what
            // follows it, a new download or a refreshed list. The listener is added before the
            // dispatch, so that it can't miss the signal.
            deleteDone_.addOnce(lifetime_, [this, answer] {
                if (answer.accepted()) {
                    download();
                } else {
                    refreshList();
                }
            });
            // The command passes itself as the receiver, so the end of the deletion comes back
            // through `deleteDone_`.
            deleteBundleSignal_->dispatch({{args_.key}}, sharedOf(this));
        })));
    Logger::log(this, "Publication is missing bundle file: " + args_.key, Logger::levels.warning);
}

void RequestPublicationCommand::askAboutStorage() {
    modal_->requestConfirm(ModalArgs(messageFor(DictionaryKeys::downloadOutOfStorage)))
        ->add(Observer::of(keepAlive([this](const ModalResponse& answer) {
            if (answer.accepted()) {
                // The download isn't taken up again from here; the user has to ask for the issue
                // once more.
                viewResolver_->request(segments::kInventory);
            }
        })));
}

void RequestPublicationCommand::download() {
    // A registered command runs again with the item and page it was built with; only a new one
    // takes those of this request.
    auto command = DownloadBundleCommand::getCommandFor(args_.key);
    if (!command) {
        command = injector_.create<DownloadBundleCommand>(DownloadBundleArgs{item_, args_.page}, receiver_);
    }
    command->execute();
}

void RequestPublicationCommand::refreshList() {
    // The receiver may give null here, and then there is nothing to refresh.
    if (const auto refresh = receiver_->refreshList()) {
        refresh->dispatch();
    }
}

}  // namespace oblanto
