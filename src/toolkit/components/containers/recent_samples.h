#pragma once

#include <algorithm>
#include <array>

namespace oblanto {

/// A motion's values in the last three frames. Fingers slip as they lift, so their mean is a better speed of
/// release than the last one alone.
template <class Value>
class RecentSamples {
public:
    /// `rest` is the value of a frame without motion.
    explicit RecentSamples(Value rest) : rest_(rest) { reset(); }

    [[nodiscard]] Value& latest() { return samples_[0]; }
    [[nodiscard]] const Value& latest() const { return samples_[0]; }
    [[nodiscard]] Value mean() const { return (samples_[0] + samples_[1] + samples_[2]) / 3; }
    [[nodiscard]] bool atRest() const {
        return std::ranges::all_of(samples_, [this](const Value& sample) { return sample == rest_; });
    }

    void push(Value sample) { samples_ = {sample, samples_[0], samples_[1]}; }
    void reset() { samples_.fill(rest_); }

private:
    Value rest_;
    std::array<Value, 3> samples_;
};

}  // namespace oblanto
