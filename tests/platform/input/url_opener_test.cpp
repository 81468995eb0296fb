/*
 * Passes addresses to openUrl and checks both its answer and the list of those launched, so a
 * refused address must also leave no trace there.
 */
#include "platform/input/url_opener.h"

#include "support/device_test.h"

namespace oblanto {
namespace {

using UrlOpenerTest = DeviceTest;

TEST_F(UrlOpenerTest, OnlyWebAndMailAddressesReachTheSystem) {
    for (const char* address :
         {"", "file:///x?http:", "javascript:alert('https://a.se')", "/etc/passwd", "www.a.se", "//a.se",
          "http:", "http:/etc/passwd", "httpx://a.se", "--help"}) {
        EXPECT_FALSE(openUrl(address)) << address;
    }
    // Space before the address is dropped and the scheme may be in capitals.
    for (const char* address : {"http://a.se", " HTTPS://a.se/å b", "mailto:red@a.se"}) {
        EXPECT_TRUE(openUrl(address)) << address;
    }
    EXPECT_THAT(launchedUrls(),
                testing::ElementsAre(QUrl("http://a.se"), QUrl("https://a.se/å b"), QUrl("mailto:red@a.se")));
}

}  // namespace
}  // namespace oblanto
