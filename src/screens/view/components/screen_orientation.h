#pragma once

namespace oblanto {

/// Lets the stage turn with the device.
void allowAnyOrientation();

/// The same on a tablet; a phone stays upright, where its keyboard leaves room for a form.
void keepPhoneUpright();

}  // namespace oblanto
