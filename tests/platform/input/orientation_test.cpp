/*
 * Turns the simulated device and checks that the stage takes its new shape only when the aspect
 * ratio and auto-orientation allow it.
 */
#include "platform/input/orientation.h"

#include "platform/display/stage.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

using OrientationTest = DeviceTest;

TEST_F(OrientationTest, TheStageFollowsTheDeviceAsFarAsTheAppAllows) {
    const QSize upright(768, 1024);
    const QSize onItsSide = upright.transposed();
    const Stage& stage = Stage::current();
    Orientation& orientation = Orientation::current();

    hand().rotate();
    EXPECT_EQ(stage.size(), onItsSide);
    orientation.setAspectRatio(AspectRatio::Portrait);
    EXPECT_EQ(stage.size(), upright);
    // Two more turns leave the device on its side while the stage stays upright, so allowing any
    // ratio must bring the stage back in line at once.
    hand().rotate();
    hand().rotate();
    EXPECT_EQ(stage.size(), upright);
    orientation.setAspectRatio(AspectRatio::Any);
    EXPECT_EQ(stage.size(), onItsSide);

    orientation.setAutoOrients(false);
    hand().rotate();
    EXPECT_EQ(stage.size(), onItsSide);
    orientation.setAutoOrients(true);
    EXPECT_EQ(stage.size(), upright);
}

}  // namespace
}  // namespace oblanto
