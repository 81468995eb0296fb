#pragma once

#include <QString>
#include <memory>

#include "core/model/bundle/bundle.h"
#include "core/model/inventory/inventory_item.h"
#include "core/signals/i_delete_done_reciever.h"
#include "core/viewmodel/i_view_model.h"
#include "foundation/async/promise.h"
#include "foundation/async/suspended_invocation.h"
#include "foundation/binding/property_change.h"
#include "foundation/interfaces/i_disposable.h"

namespace oblanto {

/// How a panel over the reader turns the page: `moveTo.clone().release(page)`, with pages counted from 0. It
/// does nothing once the reader screen is gone.
using MoveToInvocation = IReleasable<IPromise<>(int)>;

/// The issue that is open in the reader screen. Pages are counted from 0, and the two page properties are
/// published on every assignment, also of the value that they have.
class IReaderViewModel : public virtual IViewModel, public IDeleteDoneReciever, public IDisposable {
public:
    static constexpr Property<int> kCurrentPage{"currentPage"};
    static constexpr Property<int> kCurrentThumb{"currentThumb"};

    /// Null until the issue is open. It is disposed with the view model.
    [[nodiscard]] virtual std::shared_ptr<Bundle> bundle() const = 0;

    /// The page that the reader shows, the left one of a spread. Until the reader has reported one, it is the
    /// page that was asked for, or -1.
    [[nodiscard]] virtual int currentPage() const = 0;
    virtual void setCurrentPage(int page) = 0;

    /// The page that a panel asks the reader to show.
    [[nodiscard]] virtual int currentThumb() const = 0;
    virtual void setCurrentThumb(int page) = 0;

    [[nodiscard]] virtual const InventoryItem& inventoryItem() const = 0;
    [[nodiscard]] virtual const QString& key() const = 0;
    [[nodiscard]] virtual PropertyChange& propertyChange() = 0;

    /// Removes the issue from the device; `deleteDone` follows.
    virtual void deleteBundle() = 0;

    /// Resolves once there is a `bundle`. Rejects if the file cannot be opened, or has no pages.
    virtual IPromise<> initializePublication(const QString& key, int page, const InventoryItem& item) = 0;

    /// Opens the thumbnail panel over the reader.
    virtual void showThumbnails() = 0;
};

}  // namespace oblanto
