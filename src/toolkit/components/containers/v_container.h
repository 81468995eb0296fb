#pragma once

#include <memory>

#include "toolkit/components/containers/list_container.h"

namespace oblanto {

/// A column of children, top to bottom. By default they fill its width, without gaps.
///
/// It is as high as its children, whatever height is set. A child that is too wide is cut down; a draw
/// without a width leaves the children's widths alone.
class VContainer : public ListContainer {
public:
    explicit VContainer(DisplayObjects items = {},
                        std::shared_ptr<RenderSynchronizer> synchronizer = nullptr);

    [[nodiscard]] Length minWidth() const { return widths_.min; }
    [[nodiscard]] Length maxWidth() const { return widths_.max; }
    void setMinWidth(Length width) { setLimit(widths_.min, width, Qt::Horizontal); }
    void setMaxWidth(Length width) { setLimit(widths_.max, width, Qt::Horizontal); }

private:
    /// The list that it already has changes nothing.
    void itemsSetAgain() override {}
    void layOut() override;

    Limits widths_ = kNoLimits;
};

}  // namespace oblanto
