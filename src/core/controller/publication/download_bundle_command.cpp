/*
 * Runs an issue's download together with its dialog, and keeps a registry of the running commands
 * by key. `postConstruct` registers a command, `execute` starts the transfer and shows the dialog,
 * and the outcome goes to `succeed` or `fail`, which both end the registration. One mark for the
 * open dialog is shared by all commands, and tells an outcome whether the user is still waiting
 * for it.
 */
#include "core/controller/publication/download_bundle_command.h"

#include <QHash>
#include <optional>

#include "core/app/resources.h"
#include "core/model/inventory/issue_caption.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

struct Downloads {
    Downloads() {
        // The commands hold list cells, which may need the run's other locals in order to go.
        Runtime::current().exiting().add(lifetime, [this] { std::exchange(commands, {}); });
    }

    QHash<QString, std::shared_ptr<DownloadBundleCommand>> commands;
    // There is one mark for all commands, so a newer dialog takes it over from an older one.
    std::optional<QString> keyOfOpenDialog;
    Lifetime lifetime;
};

Downloads& downloads() {
    return runLocal<Downloads>();
}

}  // namespace

DownloadBundleCommand::DownloadBundleCommand(
    DownloadBundleArgs args, std::shared_ptr<IDownloadStatusReciever> receiver,
    std::shared_ptr<IBundleDownloadService> service, std::shared_ptr<IModalResolver> modal,
    std::shared_ptr<RequestPublicationSignal> requestPublicationSignal)
    : args_(std::move(args)),
      receiver_(std::move(receiver)),
      progress_(receiver_->downloadProgressSignal()),
      service_(std::move(service)),
      modal_(std::move(modal)),
      requestPublicationSignal_(std::move(requestPublicationSignal)) {}

void DownloadBundleCommand::postConstruct() {
    // `retire` removes by key, so it has to come before the insert below, or it would take out the
    // new entry. `earlier` keeps the old command alive once the table has dropped it.
    if (const auto earlier = getCommandFor(key())) {
        earlier->service_->abort();
        earlier->retire();
        earlier->closeDialog();
    }
    downloads().commands.insert(key(), sharedOf(this));
}

std::shared_ptr<DownloadBundleCommand> DownloadBundleCommand::getCommandFor(const QString& key) {
    return downloads().commands.value(key);
}

void DownloadBundleCommand::execute() {
    // After a quick second tap the first dialog is still up, and nothing would close it.
    closeDialog();
    // From here on `dialogIsOpen` is false in a command for any other key.
    downloads().keyOfOpenDialog = key();
    startDownload();
    dialog_ = modal_->requestDownload(dialogArgs());
}

DownloadModalArgs DownloadBundleCommand::dialogArgs() {
    DownloadModalArgs args(captionOf(args_.item));
    args.publicationKey = key();
    args.progressSignal = progress_;
    // Cancel itself neither closes the dialog nor ends the registration, so Restart can start over
    // from the same dialog.
    args.actions = {{DownloadModalArgs::kClose, whileAlive([this] { closeDialog(); })},
                    {DownloadModalArgs::kCancel, whileAlive([this] { service_->abort(); })},
                    {DownloadModalArgs::kRestart, whileAlive([this] { startDownload(); })}};
    return args;
}

bool DownloadBundleCommand::dialogIsOpen() const {
    // An empty optional equals no key, so this is false when no dialog is marked.
    return downloads().keyOfOpenDialog == key();
}

void DownloadBundleCommand::startDownload() {
    service_->setProgress(progress_);
    service_->download(key()).fullfills(keepAlive([this] { succeed(); })).fails(keepAlive([this] {
        fail();
    }));
}

void DownloadBundleCommand::succeed() {
    // Retiring first means that a lookup under this key, made while the issue is being opened,
    // doesn't find the finished command.
    retire();
    if (dialogIsOpen()) {
        requestPublicationSignal_->dispatch({key(), args_.page}, receiver_);
    }
    closeDialog();
}

void DownloadBundleCommand::fail() {
    // Has to be asked before `closeDialog` clears the mark.
    if (dialogIsOpen()) {
        modal_->requestNotice(ModalArgs(messageFor(DictionaryKeys::bundleFailedDownload)));
    }
    retire();
    closeDialog();
}

// A restart that came after the transfer waits on the same download as the first start. Ending the lifetime
// leaves one result, and turns the dialog's actions off.
void DownloadBundleCommand::retire() {
    lifetime_.end();
    downloads().commands.remove(key());
}

void DownloadBundleCommand::closeDialog() {
    // The mark may belong to another issue's newer dialog by now, and must then stay.
    if (dialogIsOpen()) {
        downloads().keyOfOpenDialog.reset();
    }
    // The handle is swapped for null before the call, so closing twice notifies the dialog once.
    if (const DialogHandle dialog = std::exchange(dialog_, nullptr)) {
        dialog->notify();
    }
}

}  // namespace oblanto
