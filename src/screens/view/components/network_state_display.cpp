/*
 * Keeps one badge per run and ties its visibility to the network state.
 */
#include "screens/view/components/network_state_display.h"

#include "core/net/network_state.h"
#include "platform/runtime/runtime.h"
#include "toolkit/components/layout/interval.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {

std::shared_ptr<NetworkStateDisplay> NetworkStateDisplay::current() {
    return sharedOf(&runLocal<NetworkStateDisplay>());
}

NetworkStateDisplay::NetworkStateDisplay() {
    const auto picture = addChild(std::make_shared<SymbolSprite>(symbols::AppOfflineGraphic));
    // Dividing the wanted height by the natural one gives the scale, so the badge stands between
    // 3.5 and 7 mm high.
    picture->setScale(Interval{3.5_mm, 7_mm}.pixels() / picture->height());
    setTouchEnabled(false);
    setTouchChildren(false);
    setCacheAsBitmap(true);

    NetworkState& network = NetworkState::current();
    // Takes the present state at once, so the badge is right before the first update arrives.
    Sprite::setVisible(network.offline());
    network.statusUpdated().add(lifetime_,
                                [this](const NetworkStatusUpdate& update) { setVisible(update.offline()); });
}

}  // namespace oblanto
