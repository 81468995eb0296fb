/*
 * Runs the chosen benchmarks without a display, then prints the rows they left as a table and
 * turns the result into an exit code.
 */
#include <algorithm>
#include <cstdio>

#include <benchmark/benchmark.h>

#include "platform/window/program.h"
#include "scenario.h"

using oblanto::bench::Row;

namespace {

void print(const Row& row) {
    // A floor of 0, as for frames of a still stage, has no ratio and must not be divided by.
    // Otherwise 30 against 20 prints 1.50.
    const QString ratio = row.floor == 0 ? "-" : QString::number(row.ours / row.floor, 'f', 2);
    std::printf("| %s | %9.2f %-6s | %9.2f %-6s | %5s | %s %-4g | %-6s |\n",
                qUtf8Printable(row.name.leftJustified(80)), row.ours, qPrintable(row.unit), row.floor,
                qPrintable(row.unit), qPrintable(ratio),
                row.goal == Row::Goal::AtMost ? "<=" : ">=", row.ratio, row.met() ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    oblanto::Program::useNoDisplay();
    const oblanto::Program program("oblanto-bench");
    benchmark::RunSpecifiedBenchmarks();

    const auto& rows = oblanto::bench::measuredRows();
    std::printf("\n| %-80s | %16s | %16s | ratio | goal    | result |\n", "", "ours", "floor");
    std::ranges::for_each(rows, print);
    // One missed row is enough for exit code 1. With no rows at all the condition holds and the
    // code is 0.
    return std::ranges::all_of(rows, &Row::met) ? 0 : 1;
}
