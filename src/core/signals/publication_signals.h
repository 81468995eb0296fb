#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "core/model/inventory/inventory_item.h"
#include "core/signals/i_delete_done_reciever.h"
#include "core/signals/i_download_status_reciever.h"
#include "platform/signals/signal.h"

namespace oblanto {

struct RequestPublicationArgs {
    /// No particular page is asked for.
    static constexpr int NOT_AVAILABLE = -1;

    QString key;
    int page = NOT_AVAILABLE;
};

/// Opens an issue in the reader, after downloading it if it is not on the device.
class RequestPublicationSignal
    : public Signal<RequestPublicationArgs, std::shared_ptr<IDownloadStatusReciever>> {};

struct DownloadBundleArgs {
    InventoryItem item;
    /// Where the reader opens afterwards.
    int page = RequestPublicationArgs::NOT_AVAILABLE;
};

/// Downloads an issue behind the download dialog, without asking whether it is needed or fits.
class DownloadBundleSignal : public Signal<DownloadBundleArgs, std::shared_ptr<IDownloadStatusReciever>> {};

struct DeleteBundlesArgs {
    QStringList keys;
};

/// Removes downloaded issues from the device. They stay in the inventory.
class DeleteBundlesSignal : public Signal<DeleteBundlesArgs, std::shared_ptr<IDeleteDoneReciever>> {};

}  // namespace oblanto
