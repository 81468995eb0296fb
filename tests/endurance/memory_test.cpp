/*
 * Goes through the app's screens again and again and checks that the heap doesn't keep growing.
 * Each round logs in anew, opens one screen after another from the start screen, then downloads,
 * reads and deletes an issue, so that it ends where it began. The figures of the first rounds are
 * dropped; the later ones are split into halves whose lowest values are compared.
 */
#include <iostream>

#include <malloc.h>

#include "core/signals/log_in_signal.h"
#include "core/signals/navigation_signals.h"
#include "endurance/endurance_test.h"
#include "platform/display/stage.h"
#include "screens/view/news/news_list_item.h"

/// Null without AddressSanitizer, whose allocator the C library knows nothing of.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace oblanto {
namespace {

/// Until the caches are full.
constexpr int kWarmUpRounds = 3;
/// Connections and buffers come and go; a screen that stayed behind in each round would soon weigh more.
constexpr qint64 kSlackInBytes = 256 * 1024;

// Large blocks that the C library maps directly are missing from uordblks, so hblkhd is added.
qint64 heapInUse() {
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes
                                   ? __sanitizer_get_current_allocated_bytes()
                                   : mallinfo2().uordblks + mallinfo2().hblkhd);
}

class Memory : public EnduranceTest {
protected:
    Memory() {
        for (int count = 0; count < 4; ++count) {
            publishIssue();
        }
        launchAndLogIn();
    }

    /// Returns the bytes in use afterwards.
    qint64 visitAllScreens() {
        logInAgain();
        visit(symbols::ButtonHelpGraphic, segments::kInfo);
        visit(symbols::ButtonArchiveGraphic, segments::kInventory);
        visit(symbols::ButtonSearchGraphic, segments::kSearch, [this] { app.search("sida"); });
        visit(symbols::ButtonNewsGraphic, segments::kNews, [this] {
            hand().tap(app.all<NewsListItem>().at(0));
            look(segments::kNewsDetails);
            app.press(symbols::ButtonBackGraphic);
        });
        read(offered().last());
        // The server's record of requests would otherwise grow with each round and look like a
        // leak.
        server().clearRequests();
        return heapInUse();
    }

private:
    void look(const QString& path) {
        app.awaitRest();
        awaitRestingScreen(path);
        std::ignore = Stage::current().frame();
    }

    void visit(
        Symbol button, const QString& path, const std::function<void()>& use = [] {}) {
        app.press(button);
        look(path);
        use();
        // use() has to come back to the screen it started from, or the back button below would
        // lead elsewhere.
        look(path);
        app.press(symbols::ButtonBackGraphic);
        look(segments::kStart);
    }

    void logInAgain() {
        backend().accounts().forgetDevices();
        app.get<LogInSignal>()->dispatch(User::createEmpty());
        app.logIn(backend().account().user, backend().account().password);
        look(segments::kStart);
    }

    void read(const QString& key) {
        errands_.request(key);
        look(segments::kReader);
        hand().swipe({600, 500}, {150, 500});
        look(segments::kReader);
        for (const auto& [button, panel] :
             {std::pair(symbols::ButtonContentGraphic, "reader/thumbnavigation"),
              std::pair(symbols::ButtonSearchGraphic, "reader/publicationsearch")}) {
            app.press(button);
            look(panel);
            app.get<RetraceSignal>()->dispatch();
            look(segments::kReader);
        }
        app.press(symbols::ButtonBackGraphic);
        look(segments::kStart);
        // Without this the next round would find the issue on the device and skip the download.
        errands_.remove({key});
    }
};

TEST_F(Memory, IsFlatOverRoundsThroughAllScreens) {
    for (int round = 0; round < kWarmUpRounds; ++round) {
        visitAllScreens();
    }
    // Two rounds at least, so that neither half is empty.
    std::vector<qint64> used(static_cast<std::size_t>(std::max(2, roundsOr(6))));
    for (qint64& bytes : used) {
        bytes = visitAllScreens();
        std::cout << bytes << std::endl;
    }
    const auto middle = used.begin() + std::ssize(used) / 2;
    // Low points leave out passing peaks. With 100 KiB lost in each of six rounds, they are rounds
    // one and four, 300 KiB apart and over the limit; a loss of 80 KiB takes a longer run to show.
    const qint64 early = *std::min_element(used.begin(), middle);
    const qint64 late = *std::min_element(middle, used.end());
    EXPECT_LT(late - early, kSlackInBytes);
    std::cout << "Result: the heap's low point over " << used.size() << " rounds went from " << early
              << " bytes in the first half to " << late << " in the second" << std::endl;
}

}  // namespace
}  // namespace oblanto
