#pragma once

namespace oblanto {

class DisplayObjectContainer;

/// The root view's two layers, which live as long as it does.
class IContextView {
public:
    virtual ~IContextView() = default;

    /// Holds the screens.
    [[nodiscard]] virtual DisplayObjectContainer& itemContainer() = 0;

    /// Holds the dialogs and their overlay, above the screens.
    [[nodiscard]] virtual DisplayObjectContainer& modalContainer() = 0;
};

}  // namespace oblanto
