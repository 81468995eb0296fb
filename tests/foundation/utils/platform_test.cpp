/*
 * Simulates devices through the environment and checks how they are named, classified and
 * described in the user agent. Each change to the environment is followed by restart(), so that
 * the code starts afresh on the new device.
 */
#include "foundation/utils/platform.h"

#include "platform/net/user_agent.h"
#include "platform/runtime/application_descriptor.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

using PlatformTest = DeviceTest;

TEST_F(PlatformTest, NamesTheDeviceAndAmendsTheUserAgentOnce) {
    struct Case {
        QString version, description, name, agentBefore, agentAfter;
    };
    const QString app = "  " + applicationDescriptor().id + "/" + applicationDescriptor().version;
    // On iOS everything from the first opening to the last closing bracket is replaced, which also
    // swallows Q (R). On Android only the word Android is expanded, with the build cut to its
    // first six characters. An agent without the expected word just gains the application's id and
    // version, and an unsupported platform leaves it untouched.
    const Case cases[] = {
        {"IOS 1", "iPhone OS 7 iPad4,4", "iPad mini 2G WiFi", "P (iOS; U; sv) Q (R) S",
         "P (iPad; CPU OS like Mac OS X) S" + app},
        {"IOS 1", "iPhone OS 7 x86_64", "Simulator", "P (iOS; U)",
         "P (Simulator; CPU OS like Mac OS X)" + app},
        {"IOS 1", "iPhone OS 7 iPad99,1", "Unknown iOS Device", "P (Q)", "P (Q)" + app},
        {"AND 1", "", "Android tablet", "P (Android; U; sv) Q",
         "P (Linux; Android 4.4; null Build/ABC123; U; sv) Q" + app},
        {"LNX 1", "", "Unsupported platform!", "P (Android; U)", "P (Android; U)"},
    };
    for (const Case& each : cases) {
        environment().device = {each.version, each.description, "Android", "4.4", "ABC123XYZ",
                                "",           {800, 1280}};
        restart();
        setDefaultUserAgent(each.agentBefore);
        EXPECT_EQ(Platform::getNormalizedPlatformName(), each.name);
        Platform::buildUserAgent();
        EXPECT_EQ(defaultUserAgent(), each.agentAfter);
    }
}

TEST_F(PlatformTest, ATabletBeginsAtFiveInches) {
    // At 100 dpi, 300 by 400 pixels have a diagonal of 500 pixels, exactly 5 inches and so a
    // tablet. With 399 it is about 4.99 inches, a phone.
    for (const auto& [height, type] : {std::pair(399, Platform::PHONE), std::pair(400, Platform::TABLET)}) {
        environment().device.screenResolution = {300, height};
        environment().device.screenDpi = 100;
        restart();
        EXPECT_EQ(Platform::getDeviceType(), type);
    }
}

TEST_F(PlatformTest, SkipsInterfacesWithoutAnAddress) {
    // The first entry that is not empty wins.
    environment().device.hardwareAddresses = {"", "A", "B"};
    restart();
    EXPECT_EQ(Platform::getHardwareAddress(), "A");
}

}  // namespace
}  // namespace oblanto
