#pragma once

namespace oblanto {

class DisplayObject;

/// Whether the user can get at `object`: it is on the stage and visible, and nothing that takes touches, such
/// as a dialog's overlay, lies over its middle.
[[nodiscard]] bool isWithinReach(DisplayObject& object);

}  // namespace oblanto
