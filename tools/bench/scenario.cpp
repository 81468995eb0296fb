/*
 * Registers measurements with Google Benchmark and gathers the rows they return in one list for
 * the whole process, in the order in which they ran. The measurements take their own samples with
 * the helpers for time, percentiles and memory, so the rows carry the results and the benchmark's
 * own timing is only incidental. The memory figures come from Linux's /proc, read before and after
 * the work.
 */
#include "scenario.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <cmath>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace oblanto::bench {
namespace {

Rows& rows() {
    static Rows measured;
    return measured;
}

double statusMegabytes(const QString& field) {
    return processFigure(QCoreApplication::applicationPid(), "status", field) / 1024;
}

}  // namespace

// One iteration is fixed because the measurement repeats its work itself; a second pass would
// append its rows again.
Scenario::Scenario(const char* name, Rows (*measure)()) {
    benchmark::RegisterBenchmark(name,
                                 [measure](benchmark::State& state) {
                                     while (state.KeepRunning()) {
                                         std::ranges::copy(measure(), std::back_inserter(rows()));
                                     }
                                 })
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

QString withPixelRatio(const QString& name, double pixelRatio) {
    return pixelRatio == 1 ? name : QString("%1 at pixel ratio %2").arg(name).arg(pixelRatio);
}

const Rows& measuredRows() {
    return rows();
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double medianMillisecondsOf(int runs, const std::function<void()>& work) {
    std::vector<double> samples(runs);
    std::ranges::generate(samples, [&] { return millisecondsOf(work); });
    return percentile(std::move(samples), 0.5);
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The nearest rank, rounded up: 300 samples at 0.99 give the 297th in order, 7 at 0.5 give the
    // 4th. A share of 0 is raised to rank 1, and an empty list makes at() throw.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples.at(std::max<std::size_t>(rank, 1) - 1);
}

double processFigure(qint64 processId, const QString& file, const QString& field) {
    QFile figures(QString("/proc/%1/%2").arg(processId).arg(file));
    figures.open(QIODevice::ReadOnly);
    // A file that can't be read or a field that isn't in it yields an empty capture, and so 0
    // rather than an error.
    return QRegularExpression(field + R"(:\s*(\d+))").match(figures.readAll()).captured(1).toDouble();
}

ResidentMemory residentMemoryOf(const std::function<void()>& work) {
    // Memory that was freed earlier goes back to the system, and the high-water mark down to what is left.
    malloc_trim(0);
    // Unbuffered, so that the reset reaches the kernel at once; the file itself stays open until
    // the function returns, long after the work has run.
    QFile references("/proc/self/clear_refs");
    references.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    references.write("5");
    const double before = statusMegabytes("VmRSS");
    work();
    return {.before = before, .peak = statusMegabytes("VmHWM")};
}

double megabytesAddedBy(const std::function<void()>& work) {
    const ResidentMemory memory = residentMemoryOf(work);
    return memory.peak - memory.before;
}

}  // namespace oblanto::bench
