#pragma once

#include <memory>

#include "toolkit/components/containers/container.h"
#include "toolkit/components/containers/list_container.h"

namespace oblanto {

/// The bar along a screen's bottom edge, with one group of buttons at each end.
class BottomBar : public Container {
public:
    explicit BottomBar(DisplayObjects left, DisplayObjects right = {});

    /// In pixels, by the screen's size.
    [[nodiscard]] static int barHeight();
    [[nodiscard]] static int buttonMargin();

    /// Asks for the stage's width and the bar's height; a screen calls it on each layout pass.
    void fitStage();

private:
    std::shared_ptr<Container> left_;
    std::shared_ptr<Container> right_;
};

}  // namespace oblanto
