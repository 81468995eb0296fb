#include "publisher/http/https_server.h"

#include <future>

#include <gtest/gtest.h>

#include "publisher/client.h"

namespace oblanto::publisher {
namespace {

using namespace std::chrono_literals;

void waitForStalls(const HttpsServer& server, int count) {
    while (server.stalled() != count) {
        std::this_thread::yield();
    }
}

std::future<Reply> fetchInBackground(const HttpsServer& server, const char* path) {
    return std::async(std::launch::async,
                      [client = std::make_unique<Client>(server), path] { return client->get(path); });
}

TEST(HttpsServer, TheMostSpecificRuleAnswersUntilItIsRestored) {
    HttpsServer server([](const Request&) { return Reply{.body = "handler"}; });
    Client client(server);
    server.serve("a/", Reply::error(500));
    server.serve("a/b", {.body = "exact"});

    EXPECT_EQ(client.get("a/b").body.bytes(), "exact");
    EXPECT_EQ(client.get("a/bc").status, 500);
    server.restore("a/");
    EXPECT_EQ(client.get("a/bc").body.bytes(), "handler");
}

TEST(HttpsServer, RecordsRequestsAsTheyWereSent) {
    HttpsServer server;
    Client client(server);
    client.get("other");
    client.post("a%2Fb?x=1", "å");

    const auto requests = server.requests("a%2Fb");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].query, "x=1");
    EXPECT_EQ(requests[0].header("Content-Type"), "text/xml");
    EXPECT_EQ(requests[0].body, "å");
}

TEST(HttpsServer, DeliversWholeOrCutWithOrWithoutALength) {
    HttpsServer server;
    constexpr qint64 kSize = 600'000;
    server.serve("file", {.body = Body::ofZeros(kSize)});
    const Delivery deliveries[] = {{},
                                   {.announceLength = false},
                                   {.delay = 1ms, .bytesPerSecond = 10'000'000},
                                   {.cutAfter = 300'001},
                                   {.cutAfter = 10, .announceLength = false}};
    for (const Delivery& delivery : deliveries) {
        server.deliver("file", delivery);
        bool announced = false;
        qint64 received = 0;
        Client(server).Get(
            "/file",
            [&](const httplib::Response& head) {
                announced = head.has_header("Content-Length");
                return true;
            },
            [&](const char*, size_t size) {
                received += static_cast<qint64>(size);
                return true;
            });
        EXPECT_EQ(announced, delivery.announceLength);
        EXPECT_EQ(received, delivery.cutAfter.value_or(kSize));
    }
}

TEST(HttpsServer, ManyTransfersStallUntilReleasedWithoutHoldingOthersUp) {
    HttpsServer server;
    server.serve("", {.body = "0123456789"});
    server.deliver("head", {.stall = true});
    server.deliver("body", {.stallAfter = 4});
    std::vector<std::future<Reply>> replies;
    for (int i = 0; i < 20; ++i) {
        replies.push_back(fetchInBackground(server, i % 2 ? "head" : "body"));
    }
    waitForStalls(server, 20);
    EXPECT_EQ(Client(server).get("other").status, 200);

    server.release();
    for (auto& reply : replies) {
        EXPECT_EQ(reply.get().body.bytes(), "0123456789");
    }
    EXPECT_EQ(Client(server).get("head").status, 200);
}

TEST(HttpsServer, GoesOfflineAndComesBackOnItsPort) {
    HttpsServer server;
    Client client(server);
    EXPECT_EQ(client.get("x").status, 404);
    server.setOnline(false);
    EXPECT_EQ(client.get("x").status, 0);
    server.setOnline(true);
    EXPECT_EQ(client.get("x").status, 404);
    EXPECT_EQ(server.requests().size(), 2);
}

TEST(HttpsServer, StopsDespiteStalledAndIdleConnections) {
    std::optional<HttpsServer> server(std::in_place);
    server->deliver("stall", {.stall = true});
    Client idle(*server);
    idle.get("x");
    auto stalled = fetchInBackground(*server, "stall");
    waitForStalls(*server, 1);

    server.reset();
    EXPECT_EQ(stalled.get().status, 0);
}

}  // namespace
}  // namespace oblanto::publisher
