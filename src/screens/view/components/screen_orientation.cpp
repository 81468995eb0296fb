/*
 * Sets the orientation that the whole run shares, so a screen's choice outlasts the screen until
 * something sets another.
 */
#include "screens/view/components/screen_orientation.h"

#include "platform/input/orientation.h"
#include "toolkit/components/layout/screen_size.h"

namespace oblanto {

void allowAnyOrientation() {
    Orientation::current().setAspectRatio(AspectRatio::Any);
    Orientation::current().setAutoOrients(true);
}

void keepUpright() {
    Orientation::current().setAspectRatio(AspectRatio::Portrait);
}

void keepPhoneUpright() {
    if (ScreenSize::current().isPhone()) {
        keepUpright();
    } else {
        allowAnyOrientation();
    }
}

}  // namespace oblanto
