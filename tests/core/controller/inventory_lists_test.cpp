/*
 * Runs the commands of the start list and the archive against a test server and checks what they
 * tell the view model, and in what order. A listener turns the calls into words in a shared log;
 * the fixture dispatches a signal, waits until the work is over, then joins the words and empties
 * the log, so an expected string covers one command. The database, the server and the network keep
 * their state from step to step within a test, so the steps can't be reordered.
 */
#include "core/inventory_test.h"
#include "core/signals/inventory_signals.h"
#include "core/viewmodel/i_inventory_view_model.h"
#include "core/viewmodel/i_start_view_model.h"
#include "platform/runtime/activity.h"

namespace oblanto {
namespace {

/// The view model of both lists. It writes down what the commands tell it.
struct Listener : IStartViewModel, IInventoryViewModel {
    explicit Listener(QStringList& log) : calls(log) {}

    // Only the length is written down, so "items:10" doesn't say which issues they are.
    void setItems(InventoryList items) override { calls << QString("items:%1").arg(items->length()); }
    void handleGenericError() override { calls << "error"; }
    void handleSyncServerError() override { calls << "serverError"; }
    void handleSyncFail() override { calls << "syncFail"; }
    void handleOffline() override { calls << "offline"; }
    void handleNoAvailableItems() override { calls << "none"; }
    void reloadListDone(bool hasChanges) override { calls << (hasChanges ? "changed" : "unchanged"); }

    // From here on nothing is logged: a call to one of these leaves no trace in the answers.
    const InventoryList& items() const override { return list; }
    PropertyChange& property() override { return changes; }
    Signal<>& deleteDone() override { return deleted; }
    std::shared_ptr<Signal<>> refresh() override { return {}; }
    bool limitToLocalItems() const override { return false; }
    void setLimitToLocalItems(bool) override {}
    void loadList() override {}
    void loadList(bool, const std::optional<QDateTime>&, const std::optional<QDateTime>&, bool) override {}
    void deleteSelectedItems() override {}
    void reloadList() override {}
    void handleTimeout() override {}
    void handleSyncLocalError() override {}
    void request(const QString&, const std::vector<ViewArguments>&) override {}
    void retrace() override {}
    void onViewRemoved() override {}
    DialogHandle requestNotice(const ModalArgs&) override { return {}; }
    DialogHandle requestConfirm(const ModalArgs&) override { return {}; }
    DialogHandle requestChoice(const ModalArgs&) override { return {}; }
    DialogHandle requestBusy() override { return {}; }

    QStringList& calls;
    InventoryList list;
    PropertyChange changes;
    Signal<> deleted;
};

class InventoryListsTest : public InventoryTest {
protected:
    /// What the view model has heard once the command has ended.
    template <class SignalClass, class Payload>
    QString answersTo(const Payload& payload) {
        get<SignalClass>()->dispatch(payload);
        return answers();
    }

    /// The same when the command's first read fails, and those after it don't.
    template <class SignalClass, class Payload>
    QString answersWithFirstReadFailing(const Payload& payload) {
        // Renaming makes the read fail but keeps the rows, so the second rename brings the same
        // list back.
        sql("ALTER TABLE Inventory RENAME TO Unreadable");
        get<SignalClass>()->dispatch(payload);
        // Behind the first read, and ahead of all that the synchronisation asks.
        std::ignore =
            get<SQLRunner>()->execute(SQLRunnable<>::create("ALTER TABLE Unreadable RENAME TO Inventory"));
        return answers();
    }

    // The first settle() lets the command get as far as its request, the wait lasts until no
    // request is active, and the second lets the outcome reach the view model. Emptying the log
    // keeps these words out of the next answer.
    QString answers() {
        settle();
        EXPECT_TRUE(waitUntil([] { return !Activity::any(Activity::Kind::Request); }));
        settle();
        return std::exchange(calls_, {}).join(' ');
    }

    QString start() { return answersTo<InitializeTopTenSignal>(viewModel_); }
    QString load(bool onlyLocal = false) {
        return answersTo<LoadInventorySignal>(
            LoadInventoryArgs{.viewModel = viewModel_, .onlyLocalItems = onlyLocal});
    }
    QString reload() { return answersTo<SyncInventorySignal>(SyncInventoryArgs{viewModel_, true}); }

    // The listener holds a reference to this list, so it is declared first and destroyed after the
    // fixture's pointer to the listener.
    QStringList calls_;
    std::shared_ptr<Listener> viewModel_ = std::make_shared<Listener>(calls_);
};

TEST_F(InventoryListsTest, TheStartListComesFromTheDeviceFirstAndThenFromTheBackEnd) {
    EXPECT_EQ(start(), "none");
    server().serve(route::kSync, Reply::error(500));
    EXPECT_EQ(start(), "serverError none");
    server().restore(route::kSync);

    backend().publish(listedIssue(1));
    // The empty list read from the device isn't told here; the archive below does tell it, as
    // "items:0".
    EXPECT_EQ(start(), "items:1");
    for (int number = 2; number <= 12; ++number) {
        backend().publish(listedIssue(number));
    }
    // The device still holds one issue, which comes first. The synchronisation then brings the
    // other eleven, and of the twelve the start list shows ten.
    EXPECT_EQ(start(), "items:1 items:10");

    setOnline(false);
    EXPECT_EQ(start(), "items:10 offline");
    sql("DROP TABLE Inventory");
    EXPECT_EQ(start(), "error offline");
}

TEST_F(InventoryListsTest, TheArchiveSynchronisesUnlessItIsFilteredOrOffline) {
    EXPECT_EQ(reload(), "unchanged");
    backend().publish(listedIssue(1));
    EXPECT_EQ(load(true), "items:0");
    EXPECT_EQ(load(), "items:0 items:1");
    // A reload answers with one word and no list. It says "changed" although nothing was published
    // after the load before it.
    EXPECT_EQ(reload(), "changed");
    server().serve(route::kSync, Reply::error(500));
    EXPECT_EQ(load(), "items:1 syncFail");

    setOnline(false);
    // Offline, a load is content with the stored list, while a reload reports that it failed.
    EXPECT_EQ(load(), "items:1");
    EXPECT_EQ(reload(), "syncFail");
}

TEST_F(InventoryListsTest, AListThatCannotBeReadIsToldOfOnlyIfNoneFollows) {
    const LoadInventoryArgs archive{.viewModel = viewModel_};
    backend().publish(listedIssue(1));
    EXPECT_EQ(answersWithFirstReadFailing<InitializeTopTenSignal>(viewModel_), "items:1");
    // The issue is already stored, so the synchronisation leads to no second list and the failed
    // read has to be told. With a further issue, below, a list of two follows and the error is
    // left out.
    EXPECT_EQ(answersWithFirstReadFailing<LoadInventorySignal>(archive), "error");
    backend().publish(listedIssue(2));
    EXPECT_EQ(answersWithFirstReadFailing<LoadInventorySignal>(archive), "items:2");
    setOnline(false);
    EXPECT_EQ(answersWithFirstReadFailing<InitializeTopTenSignal>(viewModel_), "error offline");
}

TEST_F(InventoryListsTest, ACommandFinishesItsWorkWithoutTheViewModelThatWasDropped) {
    backend().publish(listedIssue(1));
    // The fixture gives up its pointer here, so after the dispatch the listener lives only if
    // something else holds it.
    get<InitializeTopTenSignal>()->dispatch(std::exchange(viewModel_, nullptr));
    EXPECT_EQ(answers(), "");
    // The silence alone would also fit a command that had stopped early; the stored row shows that
    // it went on.
    EXPECT_EQ(rows().size(), 1);
}

}  // namespace
}  // namespace oblanto
