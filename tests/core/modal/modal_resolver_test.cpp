/*
 * Drives the modal resolver through its requests and reads the modal container to see what is on
 * screen. A request waits behind the dialog that is up, so the tests end one dialog to reach the
 * next: a busy one by notifying its handle, the others by closing the view. An observer added to a
 * request receives the response. Fades and blurs are checked by moving the clock with advance.
 */
#include "core/core_test.h"
#include "core/modal/i_modal_resolver.h"
#include "core/modal/observer.h"

namespace oblanto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ModalResolverTest : CoreTest {
    IModalResolver& modal() { return *get<IModalResolver>(); }
};

TEST_F(ModalResolverTest, ShowsOneDialogAtATimeAndSkipsThoseClosedWhileWaiting) {
    std::optional<ModalResponse> answer;
    modal().requestConfirm(ModalArgs("first"))->add(Observer::of([&](ModalResponse given) {
        answer = given;
        modal().requestNotice(ModalArgs("last"));
    }));
    const DialogHandle busy = modal().requestBusy();
    modal().requestNotice(ModalArgs("second"));
    // The busy request ends while "first" is still up, so it must drop out of the queue and add
    // nothing to the list of shown texts.
    busy->notify();
    const auto overlay = layers().modalContainer().childAt(0);

    QStringList shown;
    while (const auto up = dialog()) {
        EXPECT_THAT(layers().modalContainer().children(), ElementsAre(overlay, up));
        shown << up->args.text;
        // Notifying a handle whose dialog is already gone must not close the one now showing.
        busy->notify();
        up->close(ConfirmResponse::ACCEPTED);
    }

    EXPECT_THAT(shown, ElementsAre("first", "second", "last"));
    EXPECT_TRUE(answer->accepted());
    EXPECT_EQ(layers().modalContainer().numChildren(), 0);
}

TEST_F(ModalResolverTest, BlursTheScreensForASeriesAndFreesTheClosedView) {
    const DialogHandle first = modal().requestBusy();
    const DialogHandle second = modal().requestBusy();
    // Held weakly, since a strong pointer in the test would itself keep the view alive and hide a
    // leak.
    const std::weak_ptr<PlainDialog> view = dialog();
    EXPECT_EQ(dialog()->alpha(), 0);
    advance(520ms);
    EXPECT_EQ(dialog()->alpha(), 1);
    EXPECT_THAT(dialog()->filters(),
                ElementsAre(Filter(GlowFilter{.alpha = 0.25, .blurX = 50, .blurY = 50})));
    EXPECT_THAT(layers().itemContainer().filters(), ElementsAre(Filter(BlurFilter{10, 10})));

    first->notify();
    advance(100ms);
    second->notify();
    advance(1s);

    EXPECT_THAT(layers().itemContainer().filters(), IsEmpty());
    EXPECT_TRUE(view.expired());
}

TEST_F(ModalResolverTest, AnObserverThatIsRemovedWhileTheDialogClosesIsNotCalled) {
    const DialogHandle busy = modal().requestBusy();
    const auto removed = Observer::of([] { ADD_FAILURE(); });
    // Observers are called in the order they were added, so the first takes the second away while
    // the notification is still going round.
    busy->add(Observer::of([&] { busy->remove(removed); }));
    busy->add(removed);
    busy->notify();
    EXPECT_FALSE(dialog());
}

TEST_F(ModalResolverTest, AKindWithoutAViewFailsBeforeAnythingIsQueued) {
    EXPECT_THROW(modal().requestChoice(ModalArgs("?")), IllegalOperationError);
    EXPECT_EQ(layers().modalContainer().numChildren(), 0);
}

}  // namespace
}  // namespace oblanto
