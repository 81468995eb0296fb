#pragma once

#include <memory>

#include "toolkit/components/containers/container.h"

namespace oblanto {

/// The band above the archive's grid. It centres the open panel, and is empty while there is none.
class PanelSlot : public Sprite {
public:
    /// In pixels, by the screen's size. The slot is higher only while a panel needs it.
    [[nodiscard]] static int slotHeight();

    /// May be null. The panel that it replaces is disposed.
    [[nodiscard]] const std::shared_ptr<Container>& panel() const { return panel_; }
    void setPanel(std::shared_ptr<Container> panel);

    /// Takes the stage's width, and scales down a panel that is too wide for that.
    void fitStage();

private:
    std::shared_ptr<Container> panel_;
};

}  // namespace oblanto
