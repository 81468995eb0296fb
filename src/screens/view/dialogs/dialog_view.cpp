/*
 * Stretches a dialog over the stage, sizes its parts before drawing, and closes it by notifying
 * its subject, if that still exists.
 */
#include "screens/view/dialogs/dialog_view.h"

namespace oblanto {

DialogView::DialogView() {
    layOutOnRender([this] {
        setSize(100_pct, 100_pct);
        sizeParts();
        draw();
    });
}

void DialogView::close() {
    if (const DialogHandle subject = subject_.lock()) {
        subject->notify();
    }
}

}  // namespace oblanto
