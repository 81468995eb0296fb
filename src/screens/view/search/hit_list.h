#pragma once

#include <memory>

#include "toolkit/components/containers/scroll_container.h"
#include "toolkit/components/containers/v_container.h"
#include "toolkit/components/label.h"

namespace oblanto {

/// The scrolling column of a search's hits, of which only those in view are shown. It is blank until the
/// first search, and says so when one has found nothing.
class HitList : public ScrollContainer {
public:
    HitList();

    /// Replaces the cells, and starts over at the top.
    void show(DisplayObjects cells);

    /// Asks for the stage's width and this height.
    void fitStage(int height);

    void draw(bool force = false) override;

private:
    std::shared_ptr<VContainer> column_;
    std::shared_ptr<Label> noHits_;
};

}  // namespace oblanto
