/*
 * Queues requested dialogs and puts them on the modal layer singly. A request builds the view,
 * ties it to a proxy that reports back here, and queues both; displayNext then moves the front
 * entry into shown_ if that is empty. Closing a proxy leads to notify, which clears shown_ and
 * calls displayNext again, until an empty queue ends the series and gives the item container its
 * filters back.
 */
#include "core/modal/modal_resolver.h"

#include "core/modal/observable_proxy.h"
#include "platform/display/sprite.h"
#include "platform/runtime/error.h"

namespace oblanto {
namespace {

constexpr Duration kTransitionTime = 500ms;
constexpr double kScreenBlur = 10;
constexpr double kGlowBlur = 50;
constexpr double kGlowAlpha = 0.25;

void blur(DisplayObject& layer, double width) {
    layer.setFilter(BlurFilter{.blurX = width, .blurY = width});
}

// Scales strength and width together: a share of 0.5 gives alpha 0.125 and blur 25.
void glow(DisplayObject& dialog, double share) {
    dialog.setFilter(
        GlowFilter{.alpha = kGlowAlpha * share, .blurX = kGlowBlur * share, .blurY = kGlowBlur * share});
}

}  // namespace

void ModalResolver::mapClass(Kind kind, ViewClass viewClass) {
    classes_[kind] = std::move(viewClass);
}

std::shared_ptr<DisplayObject> ModalResolver::create(Kind kind) const {
    if (!classes_.contains(kind)) {
        throw IllegalOperationError("No view is mapped for this kind of dialog");
    }
    return classes_.at(kind)();
}

DialogHandle ModalResolver::request(Kind kind, const ModalArgs* args) {
    const auto view = create(kind);
    const auto modal = std::dynamic_pointer_cast<IModal>(view);
    DialogHandle proxy = std::make_shared<ObservableProxy>(modal, sharedOf(this));
    modal->setSubject(proxy);
    // A busy dialog comes with null here, so its view gets no setArgs call.
    if (args) {
        modal->setArgs(*args);
    }
    queue_.push_back({view, proxy});
    displayNext();
    return proxy;
}

void ModalResolver::notify(const DialogHandle& closed) {
    // A dialog closed while it waits reports here too; it stays queued until displayNext drops it.
    if (!shown_ || shown_->proxy != closed) {
        return;
    }
    // A tween still running would go on blurring the item container after endSeries has restored
    // its filters.
    transition_->stop();
    // shown_ must be empty before displayNext, which returns at once while a dialog is up.
    std::exchange(shown_, std::nullopt)->view->removeFromParent();
    displayNext();
}

void ModalResolver::displayNext() {
    if (shown_) {
        return;
    }
    // A dialog that its requester closed while it waited is never shown.
    while (!queue_.empty() && queue_.front().proxy->complete()) {
        queue_.pop_front();
    }
    if (queue_.empty()) {
        endSeries();
        return;
    }
    Sprite& layer = contextView_->modalContainer();
    // The filters are saved once per series, before the first blur; saving them for a later dialog
    // would record the blurred state as the original.
    if (!series_) {
        series_ = Series{contextView_->itemContainer().filters(), layer.addChild(create(Kind::Overlay))};
    }
    shown_ = std::move(queue_.front());
    queue_.pop_front();
    transitionIn();
    layer.addChild(shown_->view);
}

void ModalResolver::transitionIn() {
    transition_ = Tween::parallel({
        Tween::fade(series_->overlay, 0, 1, kTransitionTime),
        Tween::of(sharedOf(&contextView_->itemContainer()), blur, 0, kScreenBlur, kTransitionTime),
        Tween::fade(shown_->view, 0, 1, kTransitionTime),
        Tween::of(shown_->view, glow, 0, 1, kTransitionTime),
    });
    transition_->play();
}

void ModalResolver::endSeries() {
    if (const auto series = std::exchange(series_, std::nullopt)) {
        contextView_->modalContainer().removeChildren();
        contextView_->itemContainer().setFilters(series->itemFilters);
    }
}

}  // namespace oblanto
