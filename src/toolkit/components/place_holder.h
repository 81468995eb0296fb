#pragma once

#include "toolkit/components/component.h"

namespace oblanto {

/// An invisible rectangle that keeps a place, such as a gap between two controls.
class PlaceHolder : public Component {
public:
    PlaceHolder(Length width, Length height);

    void draw(bool force = false) override;
};

}  // namespace oblanto
