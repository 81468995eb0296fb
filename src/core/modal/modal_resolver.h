#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "core/app/i_context_view.h"
#include "core/modal/i_modal_resolver.h"
#include "platform/display/display_object.h"
#include "platform/tween/tween.h"

namespace oblanto {

/// Shows the dialogs on the modal layer, over an overlay, while the screens beneath are blurred. Dialogs that
/// follow one another without a gap are a series and share the overlay.
class ModalResolver : public Owner, public IModalResolver {
public:
    explicit ModalResolver(std::shared_ptr<IContextView> contextView)
        : contextView_(std::move(contextView)) {}

    DialogHandle requestNotice(const ModalArgs& args) override { return request(Kind::Notice, &args); }
    DialogHandle requestConfirm(const ModalArgs& args) override { return request(Kind::Confirm, &args); }
    DialogHandle requestChoice(const ModalArgs& args) override { return request(Kind::Choice, &args); }
    [[nodiscard]] DialogHandle requestBusy() override { return request(Kind::Busy, nullptr); }
    DialogHandle requestDownload(const ModalArgs& args) override { return request(Kind::Download, &args); }

    /// A dialog's handle reports that it has closed.
    void notify(const DialogHandle& closed) override;

private:
    struct Dialog {
        std::shared_ptr<DisplayObject> view;
        DialogHandle proxy;
    };
    struct Series {
        Filters itemFilters;
        std::shared_ptr<DisplayObject> overlay;
    };

    void mapClass(Kind kind, ViewClass viewClass) override;
    [[nodiscard]] std::shared_ptr<DisplayObject> create(Kind kind) const;
    DialogHandle request(Kind kind, const ModalArgs* args);
    void displayNext();
    void transitionIn();
    void endSeries();

    std::shared_ptr<IContextView> contextView_;
    std::map<Kind, ViewClass> classes_;
    std::deque<Dialog> queue_;
    std::optional<Dialog> shown_;
    std::optional<Series> series_;
    std::shared_ptr<Tween> transition_;
};

}  // namespace oblanto
