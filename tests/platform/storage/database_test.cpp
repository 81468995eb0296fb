/*
 * Runs SQL through a database file in the test's storage and checks how values, dates and LIKE
 * behave. Most checks evaluate one expression with bound parameters and compare the value that
 * comes back. One test takes away the process's right to make files grow, to show that reading
 * does not depend on writing.
 */
#include "platform/storage/database.h"

#include <QScopeGuard>
#include <csignal>

#include <sys/resource.h>

#include "support/device_test.h"

namespace oblanto {
namespace {

class DatabaseTest : public DeviceTest {
protected:
    DatabaseTest() { database_.open(storageFile("data/test.db")); }

    // Wraps the expression in a query of one row and returns its single column, named value.
    // Parameters keep their names, such as "@v".
    SqlValue select(const QString& expression, const SqlParameters& parameters) {
        return database_.execute("SELECT " + expression + " AS value", parameters).data.at(0)["value"];
    }

    Database database_;
};

TEST_F(DatabaseTest, ValuesComeBackAsTheyWereBoundAndDatesAreJulianDays) {
    for (const SqlValue& value :
         {SqlValue(), SqlValue(QString()), SqlValue("å'; --"), SqlValue(4'000'000'000U), SqlValue(0.5)}) {
        EXPECT_TRUE(select("@v", {{"@v", value}}) == value) << qPrintable(value.toText());
    }
    // 10:20:30.123 at an offset of one hour is 09:20:30.123 UTC. A date text without a zone is
    // read as UTC, so both forms give the same moment.
    const QDateTime date = QDateTime::fromString("2014-03-01T10:20:30.123+01:00", Qt::ISODateWithMs);
    EXPECT_EQ(select("@v", {{"@v", date}}).toDateTime(), date);
    EXPECT_EQ(
        select("@v = JULIANDAY(@v) AND @v = JULIANDAY('2014-03-01 09:20:30.123')", {{"@v", date}}).toInt(),
        1);
    EXPECT_EQ(select("'2014-03-01 09:20:30.123'", {}).toDateTime(), date);
    // A second statement in the same call is an error and is not silently skipped.
    EXPECT_THROW(database_.execute("SELECT 1; SELECT 2"), SqlError);
}

TEST_F(DatabaseTest, CanStillBeReadWhenNoFileCanGrow) {
    database_.execute("CREATE TABLE Issues AS SELECT 7 AS issue");
    database_.close();

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The default action of SIGXFSZ ends the process, so it is ignored and the write fails with an
    // error instead. The guard copies the limit here, before it is set to zero, and puts both back
    // however the test ends.
    const auto restore = qScopeGuard([limit, handler = std::signal(SIGXFSZ, SIG_IGN)] {
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
    });
    // Lowers just the soft limit. The hard limit stays, so the guard can raise the soft one again.
    limit.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &limit);

    database_.open(storageFile("data/test.db"));
    EXPECT_EQ(select("(SELECT issue FROM Issues)", {}).toInt(), 7);
    EXPECT_THROW(database_.execute("INSERT INTO Issues VALUES (8)"), SqlError);
}

TEST_F(DatabaseTest, LikeIgnoresTheCaseOfEveryLetter) {
    // Case is ignored but accents count, so O does not match ö, while the Angstrom sign matches å.
    // In "ärÄÄÄb" the % must be tried again further on: the first two Ä are followed by another Ä,
    // and the match is the last two with the b. An underscore takes exactly one letter, so
    // "v__xjö" needs six and "Växjö" has five.
    const std::vector<std::tuple<QString, QString, bool>> cases = {{"I Östersund", "%östersund%", true},
                                                                   {"på Åland", "%PÅ å%", true},
                                                                   {"Ostersund", "%östersund%", false},
                                                                   {"5 \u212B", "%å%", true},
                                                                   {"ärÄÄÄb", "%ääb", true},
                                                                   {"Växjö", "v_xj_", true},
                                                                   {"Växjö", "v__xjö", false},
                                                                   {"Växjö", "%_Ö", true},
                                                                   {"aba", "ab%ba", false},
                                                                   {"en ö, en å", "%Ö%_å%", true},
                                                                   {"en å, en ö", "%ö%å%", false},
                                                                   {"", "%%", true},
                                                                   {"", "%_%", false},
                                                                   {"abc", "ab", false}};
    for (const auto& [text, pattern, matches] : cases) {
        EXPECT_EQ(select("@text LIKE @pattern", {{"@text", text}, {"@pattern", pattern}}).toInt(), matches)
            << qPrintable(text + " LIKE " + pattern);
    }
    // Comparing with NULL gives NULL, not false.
    EXPECT_TRUE(select("NULL LIKE '%'", {}).isNull());
}

}  // namespace
}  // namespace oblanto
