#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace oblanto::bench {

/// The period of a display at 60 Hz.
inline constexpr double kFrameMs = 16.7;

/// One line of the table: our figure against a floor that was measured in the same run.
struct Row {
    enum class Goal { AtMost, AtLeast };

    QString name;
    QString unit;
    double ours = 0;
    /// For a goal that is a plain limit (a frame's 16.7 ms, no ticks at all) the floor is that limit.
    double floor = 0;
    /// The goal for `ours / floor`.
    double ratio = 1;
    Goal goal = Goal::AtMost;

    [[nodiscard]] bool met() const {
        return goal == Goal::AtMost ? ours <= floor * ratio : ours >= floor * ratio;
    }
};

using Rows = std::vector<Row>;

/// Registers a measurement under a name that --benchmark_filter can pick. Define one at namespace scope:
///
///     const Scenario frames("display/frame", [] { return Rows{...}; });
struct Scenario {
    Scenario(const char* name, Rows (*measure)());
};

/// The name of a row whose frames were painted as a window at that device pixel ratio paints them.
[[nodiscard]] QString withPixelRatio(const QString& name, double pixelRatio);

/// The rows of all scenarios that have run.
[[nodiscard]] const Rows& measuredRows();

/// The wall-clock time of one call, in milliseconds.
[[nodiscard]] double millisecondsOf(const std::function<void()>& work);

/// The median wall-clock time of `runs` calls, in milliseconds.
[[nodiscard]] double medianMillisecondsOf(int runs, const std::function<void()>& work);

/// The value that `share` (0 to 1) of the samples don't exceed.
[[nodiscard]] double percentile(std::vector<double> samples, double share);

/// A number that the system keeps on a process, such as "VmHWM" (in kB) in its file "status".
[[nodiscard]] double processFigure(qint64 processId, const QString& file, const QString& field);

/// The process's resident memory as a call begins, once what was freed has gone back, and the most that it
/// reaches during the call, in MB.
struct ResidentMemory {
    double before = 0;
    double peak = 0;
};
[[nodiscard]] ResidentMemory residentMemoryOf(const std::function<void()>& work);

/// How far the process's resident memory rises during one call, in MB.
[[nodiscard]] double megabytesAddedBy(const std::function<void()>& work);

}  // namespace oblanto::bench
