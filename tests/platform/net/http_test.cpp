/*
 * Runs loaders, a download stream and a monitor against a local HTTPS server. Each watched loader
 * adds how it ended to a shared list, and the tests take these endings one by one. What the server
 * received is checked too, as some requests must not reach it at all.
 */
#include <array>

#include "platform/net/http_loader.h"
#include "platform/net/url_monitor.h"
#include "platform/net/user_agent.h"
#include "support/https_test.h"

namespace oblanto {
namespace {

using publisher::Body;
using publisher::Reply;

class HttpTest : public HttpsTest {
protected:
    HttpTest() { watch(loader_); }

    // The list must still be empty when load returns: a result comes later, even for a request
    // that fails at once, so callers are not called back in the middle of their own call.
    QString load(const HttpRequest& request) {
        loader_.load(request);
        EXPECT_TRUE(endings_.isEmpty());
        return ending();
    }

    HttpLoader loader_;
};

TEST_F(HttpTest, PostsWhatTheRequestSays) {
    server_.serve("login", {.body = "welcome"});
    setDefaultUserAgent("Reader/2");
    EXPECT_EQ(load({.method = HttpMethod::Post,
                    .url = server_.url("login"),
                    .headers = {{"Accept", "text/xml\r\nSmuggled: 1"}, {"", "nameless"}},
                    .contentType = "text/xml",
                    .body = "<data/>"}),
              "complete");
    EXPECT_EQ(loader_.data(), "welcome");

    const publisher::Request sent = server_.requests().at(0);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.body, "<data/>");
    EXPECT_EQ(sent.header("Content-Type"), "text/xml");
    EXPECT_EQ(sent.header("User-Agent"), "Reader/2");
    EXPECT_FALSE(sent.header("Smuggled"));
}

TEST_F(HttpTest, FailsOnErrorStatusCutOrHugeBodyAndBadAddress) {
    EXPECT_EQ(load(get("missing")), "ioError");
    // The status can still be read after the failure.
    EXPECT_EQ(loader_.status(), 404);

    server_.serve("cut", {.body = Body::ofZeros(5000)});
    server_.deliver("cut", {.cutAfter = 100});
    EXPECT_EQ(load(get("cut")), "ioError");
    // Without an announced length the loader cannot compare sizes, but must still tell a cut body
    // from a finished one.
    server_.deliver("cut", {.cutAfter = 100, .announceLength = false});
    EXPECT_EQ(load(get("cut")), "ioError");

    // One byte more than the limit is enough to fail.
    server_.serve("huge", {.body = Body::ofZeros(HttpLoader::kMaxBodyBytes + 1)});
    EXPECT_EQ(load(get("huge")), "ioError");

    putFile(storageFile("local"), "secret");
    // The file exists, so the failure is about the kind of address and not about a missing file.
    EXPECT_EQ(load({.url = QUrl::fromLocalFile(storageFile("local"))}), "ioError");
    EXPECT_EQ(load({}), "ioError");
}

TEST_F(HttpTest, RefusesAnUnknownCertificateAndARedirectToPlainHttp) {
    const publisher::HttpsServer stranger;
    EXPECT_EQ(load({.url = stranger.url("page")}), "securityError");
    // The connection is given up before any request is sent.
    EXPECT_TRUE(stranger.requests().empty());

    server_.serve("down", Reply::redirect("http://localhost:9/"));
    EXPECT_EQ(load(get("down")), "securityError");

    // A redirect that stays on HTTPS is followed, and ends with the body of the new address.
    server_.serve("old", Reply::redirect(server_.url("new")));
    server_.serve("new", {.body = "moved"});
    EXPECT_EQ(load(get("old")), "complete");
    EXPECT_EQ(loader_.data(), "moved");
}

TEST_F(HttpTest, StalledPicturesHoldUpNeitherADownloadNorACall) {
    server_.serve("", {.body = "bytes"});
    server_.deliver("cover", {.stall = true});
    std::array<HttpLoader, 10> covers;
    for (HttpLoader& cover : covers) {
        cover.load(get("cover"));
    }
    // Of the ten pictures six reach the server, and the other four wait their turn. The call and
    // the download below must complete while those six are still stalled.
    ASSERT_TRUE(waitUntil([&] { return server_.stalled() == 6; }));

    EXPECT_EQ(load({.method = HttpMethod::Post, .url = server_.url("login")}), "complete");
    HttpStream download;
    watch(download);
    download.load(get("bundle"));
    EXPECT_EQ(ending(), "complete");

    restart();
    EXPECT_TRUE(endings_.isEmpty());
}

TEST_F(HttpTest, RequestsCancelledWhileTheirConnectionIsSetUpHoldUpNoneSentMeanwhile) {
    // As a list that is shown again replaces its cells, which have just asked for their pictures.
    server_.serve("", {.body = "bytes"});
    server_.setConnectionDelay(100ms);
    for (const HttpMethod method : {HttpMethod::Get, HttpMethod::Post}) {
        restart();
        // Held by pointer so that all three loaders can be destroyed in the middle of the test,
        // which cancels their requests.
        auto replaced = std::make_unique<std::array<HttpLoader, 3>>();
        for (HttpLoader& each : *replaced) {
            each.load({.method = method, .url = server_.url("old")});
        }
        std::array<HttpLoader, 3> current;
        for (HttpLoader& each : current) {
            watch(each);
            each.load({.method = method, .url = server_.url("new")});
        }
        // The server delays its connections by 100 ms, so these requests are dropped before they
        // are sent.
        replaced.reset();
        EXPECT_EQ((QStringList{ending(), ending(), ending()}), QStringList(3, "complete"));
    }
    // Three loaders for each of the two methods.
    EXPECT_EQ(server_.requests("new").size(), 6);
    EXPECT_TRUE(server_.requests("old").empty());
}

TEST_F(HttpTest, MonitorReportsEachCheckAndTakesSilenceForAbsence) {
    server_.serve("ping", {.body = "pong"});
    UrlMonitor monitor({.method = HttpMethod::Head, .url = server_.url("ping"), .idleTimeout = 10s}, 4s);
    monitor.status().add(lifetime_, [this](bool available) { endings_ << (available ? "up" : "down"); });
    monitor.start();
    EXPECT_EQ(ending(), "up");

    server_.deliver("ping", {.stall = true});
    // The next check starts 4 s after the last and gives up after 10 s of silence, so "down" is
    // due at 14 s and not a millisecond earlier.
    advance(4s + 10s - 1ms);
    EXPECT_TRUE(endings_.isEmpty());
    advance(1ms);
    EXPECT_EQ(std::exchange(endings_, {}), QStringList{"down"});

    monitor.stop();
    advance(60s);
    EXPECT_TRUE(endings_.isEmpty());
}

}  // namespace
}  // namespace oblanto
