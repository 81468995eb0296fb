/*
 * Checks that a browser's page takes on the size the browser was drawn at, with a delay, and keeps
 * its old size when a draw lacks a side or the browser is disposed of. The size tests draw the
 * browser through the fixture, move the device's clock on and read the bounds of the page, which
 * is the browser's first child.
 */
#include "toolkit/components/web_browser.h"

#include "platform/display/stage.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

struct WebBrowserTest : DeviceTest {
    void drawAt(int width, int height) {
        browser->setSize(width, height);
        browser->draw();
    }

    std::shared_ptr<WebBrowser> browser = Stage::current().addChild(std::make_shared<WebBrowser>());
    std::shared_ptr<DisplayObject> page = browser->childAt(0);
};

TEST_F(WebBrowserTest, ThePageFollowsEachSizeAMomentLaterAndNeverCountsInIt) {
    drawAt(300, 400);
    advance(33ms);
    drawAt(200, 100);
    // 32 ms after its draw the new size is not yet on the page; the 33rd brings it.
    advance(32ms);
    EXPECT_EQ(page->bounds().size(), QSizeF(300, 400));
    EXPECT_EQ(browser->width(), 200);
    advance(1ms);
    EXPECT_EQ(page->bounds().size(), QSizeF(200, 100));

    drawAt(0, 100);
    advance(1s);
    drawAt(50, 50);
    // Disposal comes before the 33 ms are over, so the size of 50 by 50 never arrives.
    browser->dispose();
    advance(1s);
    EXPECT_EQ(page->bounds().size(), QSizeF(200, 100));
}

TEST_F(WebBrowserTest, ADrawWithoutWidthOrHeightLeavesThePageWhereItWas) {
    for (const QSize empty : {QSize(0, 100), QSize(150, 0), QSize(0, 0)}) {
        SCOPED_TRACE(empty.width());
        drawAt(200, 100);
        advance(33ms);
        drawAt(empty.width(), empty.height());
        advance(1s);
        EXPECT_EQ(page->bounds().size(), QSizeF(200, 100));
        EXPECT_EQ(browser->scrollRect(), QRectF(0, 0, 200, 100)) << "The page would be clipped away";
    }
}

TEST_F(WebBrowserTest, IgnoresAnAbsentPageAndShowsNoMoreOnceRemoved) {
    browser->setHtml("<p>a");
    browser->setHtml(std::nullopt);
    EXPECT_EQ(browser->html(), "<p>a");

    browser->removeFromParent();
    Stage::current().addChild(browser);
    EXPECT_FALSE(page->visible());
}

}  // namespace
}  // namespace oblanto
