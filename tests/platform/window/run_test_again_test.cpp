#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest-spi.h>

#include "support/printers.h"
#include "support/real_window.h"

namespace oblanto {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// Set in the child: whether the check of its first run fails.
constexpr auto kFirstRunFails = "OBLANTO_TEST_FIRST_RUN_FAILS";
/// The file to which each run of the child adds a byte.
constexpr auto kRuns = "OBLANTO_TEST_RUNS";

/// What LeakSanitizer writes, and how it ends the process, when its tracer crashes at exit: without
/// flushing what GoogleTest has not flushed itself.
void endAsTheLeakCheckerDoesWhenItsTracerCrashes() {
    std::fputs(
        "Tracer caught signal 11: addr=0x0 pc=0x0 sp=0x0\n"
        "==1==LeakSanitizer has encountered a fatal error.\n",
        stderr);
    std::_Exit(EXIT_FAILURE);
}

/// A flaky test whose first run ends in the leak checker's crash, after its check failed or passed.
void runAsTheChild() {
    QFile runs(qEnvironmentVariable(kRuns));
    ASSERT_TRUE(runs.open(QIODevice::Append));
    const bool first = runs.size() == 0;
    runs.write("r");
    if (first) {
        EXPECT_FALSE(qEnvironmentVariableIntValue(kFirstRunFails)) << "The check failed";
        std::atexit(endAsTheLeakCheckerDoesWhenItsTracerCrashes);
    }
}

/// What `runTestAgain` reported and printed, and how often the child ran.
struct Outcome {
    QStringList failures;
    QString printed;
    qint64 runs = 0;
};

Outcome runTheChild(bool firstRunFails) {
    const QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kFirstRunFails, firstRunFails ? "1" : "0");
    environment.insert(kRuns, folder.filePath("runs"));
    Outcome outcome;
    testing::TestPartResultArray results;
    testing::internal::CaptureStdout();
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        runTestAgain(environment);
    }
    outcome.printed = QString::fromStdString(testing::internal::GetCapturedStdout());
    for (int index = 0; index < results.size(); ++index) {
        outcome.failures << results.GetTestPartResult(index).message();
    }
    outcome.runs = QFile(folder.filePath("runs")).size();
    return outcome;
}

TEST(RunTestAgainTest, RunsOnceMoreOnlyATestThatPassedBeforeTheLeakCheckerCrashedAndSaysSo) {
    if (qEnvironmentVariableIsSet(kRuns)) {
        runAsTheChild();
        return;
    }
    const Outcome failed = runTheChild(true);
    EXPECT_EQ(failed.runs, 1);
    ASSERT_EQ(failed.failures.size(), 1);
    EXPECT_THAT(failed.failures[0].toStdString(), HasSubstr("The check failed"));

    const Outcome passed = runTheChild(false);
    EXPECT_EQ(passed.runs, 2);
    EXPECT_THAT(passed.failures, IsEmpty());
    EXPECT_THAT(passed.printed.toStdString(), HasSubstr("ran again"));
    // What the first run wrote.
    EXPECT_THAT(passed.printed.toStdString(), HasSubstr("Tracer caught signal"));
}

}  // namespace
}  // namespace oblanto
