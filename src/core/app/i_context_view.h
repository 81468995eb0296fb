#pragma once

namespace oblanto {

class Sprite;

/// The root view's two layers, which live as long as it does.
class IContextView {
public:
    virtual ~IContextView() = default;

    /// Holds the screens.
    [[nodiscard]] virtual Sprite& itemContainer() = 0;

    /// Holds the dialogs and their overlay, above the screens.
    [[nodiscard]] virtual Sprite& modalContainer() = 0;
};

}  // namespace oblanto
