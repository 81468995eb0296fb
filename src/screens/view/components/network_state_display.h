#pragma once

#include <memory>

#include "platform/display/sprite.h"

namespace oblanto {

/// The offline badge, visible exactly while the network is offline. There is only one, so it sits on
/// whichever screen added it last.
class NetworkStateDisplay : public Sprite {
public:
    [[nodiscard]] static std::shared_ptr<NetworkStateDisplay> current();

    NetworkStateDisplay();
};

}  // namespace oblanto
