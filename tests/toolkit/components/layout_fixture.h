#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/utils/units.h"
#include "platform/display/stage.h"
#include "support/device_test.h"
#include "toolkit/components/containers/i_scroll_container.h"
#include "toolkit/components/place_holder.h"

namespace oblanto {

/// A tablet whose stage is the reference of percentages. A millimetre is 5.197 pixels.
class LayoutTest : public DeviceTest {
protected:
    LayoutTest() { Units::setDefaultContext(&stage()); }

    [[nodiscard]] static Stage& stage() { return Stage::current(); }

    /// Children that take any size they are given, and take touches.
    [[nodiscard]] static std::shared_ptr<PlaceHolder> block(int width, int height) {
        auto made = std::make_shared<PlaceHolder>(width, height);
        made->setTouchEnabled(true);
        return made;
    }

    [[nodiscard]] static DisplayObjects blocks(int count, int width, int height) {
        DisplayObjects made(count);
        std::ranges::generate(made, [&] { return block(width, height); });
        return made;
    }

    [[nodiscard]] static std::vector<QRectF> placesOf(const DisplayObjects& objects) {
        std::vector<QRectF> places;
        for (const auto& object : objects) {
            places.push_back(object->boundsInParent());
        }
        return places;
    }
};

}  // namespace oblanto
