/*
 * Loads pages into a real web engine and watches them from outside, by clicking on a simulated
 * monitor and reading the colour of one pixel. A page answers by painting its background, which
 * turns waits for, while attempts to leave it arrive in the vetoed list. Each test body runs
 * inside withWebEngine and builds its own ShownView there.
 */
#include "platform/web/web_view.h"

#include "platform/display/stage.h"
#include "simulator/device/monitor.h"
#include "support/device_test.h"
#include "support/web_engine.h"

namespace oblanto {
namespace {

constexpr int kRowHeight = 50;
// Lies below the nine rows of links, which end at 450, and to the right of the page's word, so it
// shows the bare background.
constexpr QPoint kBlankSpot{300, 550};

/// A view in the stage's top left corner, whose pages have their links in rows of one height.
struct ShownView {
    explicit ShownView(sim::SimulatedDevice& device) : monitor(device) {
        view->resize({400, 600});
        view->navigationVetoed().add(lifetime, [this](const QString& address) { vetoed << address; });
    }

    /// The colour is not the page's own ground, which the engine shows before the page takes clicks.
    static QString page(const QString& color, const QString& body) {
        // One call of arg fills in the three values together, so a percent sign inside the body is
        // not taken for a placeholder.
        return QString(
                   "<style>html { background: white } a { display: block; height: %1px }</style>"
                   "<body style='margin: 0; height: 600px; background: %2'>%3<p>Text")
            .arg(QString::number(kRowHeight), color, body);
    }

    [[nodiscard]] bool turns(const QColor& color) {
        return monitor.waitUntil([&] { return monitor.picture().pixelColor(kBlankSpot) == color; });
    }

    sim::Monitor monitor;
    std::shared_ptr<WebView> view = Stage::current().addChild(createWebView());
    QStringList vetoed;
    // Declared after the list and so destroyed before it, which ends the handler's lifetime while
    // the list it writes to still exists.
    Lifetime lifetime;
};

using WebViewTest = DeviceTest;

TEST_F(WebViewTest, EveryWayOutOfThePageIsVetoedAndReportedOnce) {
    withWebEngine([&] {
        const std::vector<std::pair<QString, QString>> ways{
            {"href='https://link.example/'", "https://link.example/"},
            {"href='mailto:a@b.example'", "mailto:a@b.example"},
            {"href='https://window.example/' target=_blank", "https://window.example/"},
            {"href='/relative'", "https://page.invalid/relative"},
            {"href='about:blank'", "about:blank"},
            {"href='file:///etc/hosts'", "file:///etc/hosts"},
            {"href='data:text/plain,x' download", "data:text/plain,x"},
            {"onclick='alert(1); location = `https://script.example/`'", "https://script.example/"}};
        QString links;
        for (const auto& [attributes, address] : ways) {
            links += "<a " + attributes + "></a>";
        }
        ShownView shown(*this);
        shown.view->loadHtml(
            ShownView::page("red", links + "<a onclick='document.body.style.background = `lime`'></a>"));
        ASSERT_TRUE(shown.turns(Qt::red));

        QStringList expected;
        // The number of addresses expected so far picks the row: 0.5 * 50 = 25 for the first
        // click, 75 for the second. Hence the address is appended after the click.
        const auto clickNextRow = [&] { shown.monitor.click({100, (expected.size() + 0.5) * kRowHeight}); };
        for (const auto& [attributes, address] : ways) {
            clickNextRow();
            expected << address;
            // Accepts more reports than expected, so that a way reported twice does not stall the
            // loop. The comparison of the whole lists at the end catches it.
            ASSERT_TRUE(shown.monitor.waitUntil([&] { return shown.vetoed.size() >= expected.size(); }))
                << qPrintable(address);
        }
        // The ninth row paints the page lime, which is Qt::green, and so proves that the page
        // still runs its scripts.
        clickNextRow();
        EXPECT_TRUE(shown.turns(Qt::green)) << "The page is gone";
        EXPECT_EQ(shown.vetoed, expected);
    });
}

TEST_F(WebViewTest, APageReadsNoLocalFileAndKeepsNoCookie) {
    withWebEngine([&] {
        putFile(storageFile("secret.js"), "verdict = 'red'");
        // The storing has a script element of its own, so an exception there does not stop the
        // verdict. The verdict is lime unless the file's script runs after it and makes it red.
        const QString probe =
            QString(
                "<script>document.cookie = 'a=b; max-age=999'; localStorage.a = 'b'</script>"
                "<script>verdict = 'lime'</script><script src='%1'></script>"
                "<script>document.body.style.background = verdict</script>")
                .arg(QUrl::fromLocalFile(storageFile("secret.js")).toString());
        ShownView shown(*this);
        shown.view->loadHtml(ShownView::page("white", probe));
        EXPECT_TRUE(shown.turns(Qt::green));

        // Not even one that is a local file itself, as long as a script asks.
        putFile(storageFile("page.html"),
                ShownView::page("white",
                                "<script>request = new XMLHttpRequest; request.open('GET', 'secret.js');"
                                "request.onloadend = () => document.body.style.background = request.response "
                                "? 'red' : 'blue';"
                                "request.send()</script>")
                    .toUtf8());
        // Here the page comes from the same folder as the file. An empty response paints it blue,
        // a readable one red.
        shown.view->loadUrl(QUrl::fromLocalFile(storageFile("page.html")).toString());
        EXPECT_TRUE(shown.turns(Qt::blue));
        EXPECT_THAT(shown.vetoed, testing::IsEmpty());
    });
}

}  // namespace
}  // namespace oblanto
