#pragma once

#include <QStringList>

#include "platform/display/sprite.h"

namespace oblanto {

/// A date wheel's values in a column, with the middle of the first at the origin.
class TextArea : public Sprite {
public:
    /// The gap between two rows, which overlap.
    static constexpr double PAD = -4;

    explicit TextArea(const QStringList& values);

    /// Where the row after the last would be.
    [[nodiscard]] double period() const { return height() + PAD; }

    void destroy() { removeChildren(); }
};

}  // namespace oblanto
