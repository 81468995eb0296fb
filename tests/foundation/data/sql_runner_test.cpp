/*
 * Queues SQL statements on a runner that works asynchronously, then reads the table back to see
 * what ran and in what order. Each statement is a runnable that carries its text, its parameters
 * and, once it has run, its outcome. Most tests ignore the promises of their inserts and rely on
 * the queue: the SELECT in words() is queued last and so sees the work before it.
 */
#include "foundation/data/sql_runner.h"

#include "foundation/data/sql_utils.h"
#include "support/device_test.h"
#include "support/promises.h"

namespace oblanto {
namespace {

using testing::ElementsAre;

struct Word {
    static Word fromRow(const SqlRow& row) { return {row["text"].toText()}; }
    QString text;
};

class SQLRunnerTest : public DeviceTest {
protected:
    static SQLRunnablePtr<> sql(const QString& text) { return SQLRunnable<>::create(text); }
    static SQLRunnablePtr<> insert(const QString& word) {
        return SQLRunnable<>::create("INSERT INTO Words VALUES (@text);", {{"@text", word}});
    }
    // UNIQUE gives the tests a statement that fails on demand: inserting the same word twice.
    void createTable() { runner_->execute(sql("CREATE TABLE Words (text TEXT UNIQUE)")); }

    QStringList words() {
        QStringList texts;
        const auto query = valueOf(*this, runner_->execute(SQLRunnable<Word>::create(kSelect)));
        for (const Word& word : query->outcome->data) {
            texts << word.text;
        }
        return texts;
    }

    static constexpr auto kSelect = "SELECT text FROM Words ORDER BY rowid";
    std::shared_ptr<SQLRunner> runner_ = std::make_shared<SQLRunner>();
};

TEST_F(SQLRunnerTest, KeepsItsOrderUnderBatchesFromListenersEvenOnesThatThrow) {
    const QStringList& uncaught = expectUncaughtErrors();
    createTable();
    // b is queued before a's listener can queue c, and d is queued by c's listener while the
    // runner is already closing. All four must still run, in the order a, b, c, d, although b's
    // listener throws.
    runner_->execute(insert("a")).fullfills([this] {
        runner_->execute(insert("c")).fullfills([this] {
            EXPECT_EQ(runner_->state(), SQLRunner::RunnerState::CLOSING);
            runner_->execute(insert("d"));
        });
    });
    runner_->execute(insert("b")).fullfills([] { throw Error("listener"); });
    settle();
    EXPECT_EQ(runner_->state(), SQLRunner::RunnerState::READY);
    EXPECT_THAT(words(), ElementsAre("a", "b", "c", "d"));
    EXPECT_THAT(uncaught, ElementsAre("listener"));
}

TEST_F(SQLRunnerTest, RunsTheLaterStatementsOfATextAtTheEndOfTheBatch) {
    createTable();
    const auto twice = [](const QString& word) {
        auto runnable = sql("INSERT INTO Words VALUES (?); INSERT INTO Words VALUES (upper(?));\n");
        SQLUtils::setNamedParam("", word, runnable->params);
        return runnable;
    };
    // The first statement of each text runs before the second of either, so the rows are a, b, A,
    // B. The last runnable's outcome is that of its final statement: one row affected, row id 4.
    const auto last = valueOf(*this, runner_->executeBatch({twice("a"), twice("b")}));
    const auto& outcome = dynamic_cast<SQLRunnable<>&>(*last).outcome;
    EXPECT_EQ(outcome->rowsAffected, 1);
    EXPECT_EQ(outcome->lastInsertRowID, 4);
    EXPECT_THAT(words(), ElementsAre("a", "b", "A", "B"));
}

TEST_F(SQLRunnerTest, AFailingStatementDropsOnlyTheRestOfItsBatch) {
    createTable();
    const auto duplicate = insert("a");
    // The first insert stays in the table, the duplicate fails and the third is not run. The fault
    // carries the error and then the runnable that failed. The separate batch with b is
    // unaffected.
    const auto failing = runner_->executeBatch({insert("a"), duplicate, insert("dropped")});
    runner_->execute(insert("b"));
    const Fault fault = faultOf(*this, failing);
    EXPECT_TRUE(fault.at<ErrorEvent>(0)->text.contains("UNIQUE"));
    EXPECT_EQ(*fault.at<std::shared_ptr<SQLRunnableBase>>(1), duplicate);
    EXPECT_FALSE(duplicate->outcome);
    EXPECT_THAT(words(), ElementsAre("a", "b"));
}

TEST_F(SQLRunnerTest, RunsALongBatchAndGivesEachQueryItsOwnRowClass) {
    createTable();
    SQLRunner::Batch batch;
    for (int number = 0; number < 20'000; ++number) {
        batch.push_back(insert(QString::number(number)));
    }
    // The same SELECT text runs here with plain rows and in words() with Word rows, so the row
    // class must follow the runnable and not the text.
    const auto plain = sql(kSelect);
    batch.push_back(plain);
    runner_->executeBatch(batch);
    EXPECT_EQ(words().size(), 20'000);
    EXPECT_EQ(plain->outcome->data.back()["text"].toInt(), 19'999);
}

TEST_F(SQLRunnerTest, ADatabaseThatDoesNotOpenRejectsEveryBatchButAnEmptyOne) {
    const QStringList& uncaught = expectUncaughtErrors();
    // These bytes are no SQLite database, so opening it fails.
    putFile(storageFile("app.db"), QByteArray(4096, 'x'));
    // Nothing handles this promise, so its rejection is the one uncaught error. The next rejection
    // is taken up by faultOf().
    runner_->execute(insert("a"));
    EXPECT_TRUE(faultOf(*this, runner_->execute(insert("b"))).has<SqlError>());
    EXPECT_EQ(uncaught.size(), 1);
    // Once opening has failed, a new batch is rejected at once, without settle().
    EXPECT_EQ(runner_->execute(insert("c")).state(), PromiseState::REJECTED);
    // An empty batch needs no database: it is fulfilled immediately with a NullRunnable.
    const auto empty = runner_->executeBatch({});
    ASSERT_TRUE(empty.outcome());
    EXPECT_TRUE(dynamic_cast<NullRunnable*>(std::get<0>(*empty.outcome()).get()));
}

TEST_F(SQLRunnerTest, DroppedWithWorkPendingItAbortsItsPromises) {
    createTable();
    const auto pending = runner_->execute(insert("a"));
    // The insert is still pending here, so destroying the runner must end its promise as aborted
    // and not leave it open.
    runner_.reset();
    settle();
    EXPECT_EQ(pending.state(), PromiseState::ABORTED);
}

}  // namespace
}  // namespace oblanto
