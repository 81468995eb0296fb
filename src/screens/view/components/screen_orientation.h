#pragma once

namespace oblanto {

/// Lets the stage turn with the device.
void allowAnyOrientation();

/// Holds the stage in portrait, where a phone's keyboard leaves room for a form.
void keepUpright();

/// The one on a phone and the other on a tablet, as ScreenSize tells them apart.
void keepPhoneUpright();

}  // namespace oblanto
