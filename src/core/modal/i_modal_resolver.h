#pragma once

#include <functional>
#include <memory>

#include "core/modal/i_modal.h"
#include "foundation/interfaces/i_notifyable.h"
#include "foundation/utils/type.h"

namespace oblanto {

class DisplayObject;

/// Shows modal dialogs, one at a time, first in first out. A request returns at once, perhaps with its dialog
/// still waiting; it throws if no view class is mapped for the kind.
class IModalResolver : public INotifyable<DialogHandle> {
public:
    template <class View>
    void mapOverlayClass() {
        mapClass(Kind::Overlay, [] { return std::make_shared<View>(); });
    }
    template <class View>
    void mapNoticeClass() {
        mapDialog<View>(Kind::Notice);
    }
    template <class View>
    void mapBusyClass() {
        mapDialog<View>(Kind::Busy);
    }
    template <class View>
    void mapChoiceClass() {
        mapDialog<View>(Kind::Choice);
    }
    template <class View>
    void mapDownloadClass() {
        mapDialog<View>(Kind::Download);
    }
    template <class View>
    void mapConfirmClass() {
        mapDialog<View>(Kind::Confirm);
    }

    virtual DialogHandle requestNotice(const ModalArgs& args) = 0;
    virtual DialogHandle requestConfirm(const ModalArgs& args) = 0;
    virtual DialogHandle requestChoice(const ModalArgs& args) = 0;
    /// Only its requester can close a busy dialog.
    [[nodiscard]] virtual DialogHandle requestBusy() = 0;
    virtual DialogHandle requestDownload(const ModalArgs& args) = 0;

protected:
    enum class Kind { Overlay, Notice, Busy, Choice, Download, Confirm };
    using ViewClass = std::function<std::shared_ptr<DisplayObject>()>;

    virtual void mapClass(Kind kind, ViewClass viewClass) = 0;

private:
    template <class View>
    void mapDialog(Kind kind) {
        static_assert(Type::isType<View, IModal>(), "Given class does not implement IModal");
        mapClass(kind, [] { return std::make_shared<View>(); });
    }
};

}  // namespace oblanto
