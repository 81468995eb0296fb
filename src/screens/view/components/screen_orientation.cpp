#include "screens/view/components/screen_orientation.h"

#include "foundation/utils/platform.h"
#include "platform/input/orientation.h"

namespace oblanto {

void allowAnyOrientation() {
    Orientation::current().setAspectRatio(AspectRatio::Any);
    Orientation::current().setAutoOrients(true);
}

void keepPhoneUpright() {
    if (Platform::getDeviceType() == Platform::PHONE) {
        Orientation::current().setAspectRatio(AspectRatio::Portrait);
    } else {
        allowAnyOrientation();
    }
}

}  // namespace oblanto
