#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/signals/owner.h"
#include "platform/signals/signal.h"

namespace oblanto {

class DisplayObject;

enum class Easing { Linear, SineIn };

/// Moves values from a start to an end over a time on the run's clock, one step with every tick.
///
/// A tween that is playing keeps itself alive, but not its targets: one that is gone is skipped.
///
///     Tween::of(panel, &DisplayObject::setY, panel->y(), 0, 500ms)->play();
class Tween : public Owner {
public:
    /// One value on its way.
    struct Track {
        std::function<void(double)> set;
        double from = 0;
        double to = 0;
        Duration duration{};
        Easing easing = Easing::Linear;
    };

    explicit Tween(std::vector<Track> tracks) : tracks_(std::move(tracks)) {}

    /// `setter` is a member function of the target, or anything else that takes the target and the value.
    template <class Target, std::invocable<Target&, double> Setter>
    [[nodiscard]] static std::shared_ptr<Tween> of(const std::shared_ptr<Target>& target, Setter setter,
                                                   double from, double to, Duration duration,
                                                   Easing easing = Easing::Linear) {
        auto set = [weak = std::weak_ptr(target), setter = std::move(setter)](double value) {
            if (const auto alive = weak.lock()) {
                std::invoke(setter, *alive, value);
            }
        };
        return std::make_shared<Tween>(std::vector<Track>{{std::move(set), from, to, duration, easing}});
    }

    /// A tween of the target's alpha.
    [[nodiscard]] static std::shared_ptr<Tween> fade(const std::shared_ptr<DisplayObject>& target,
                                                     double from, double to, Duration duration,
                                                     Easing easing = Easing::Linear);

    /// One tween that moves all that `tweens` would, and completes when the longest does.
    [[nodiscard]] static std::shared_ptr<Tween> parallel(const std::vector<std::shared_ptr<Tween>>& tweens);

    /// Sets the start values at once and begins, or begins again.
    void play();
    /// Leaves the values where they are; `complete` does not follow.
    void stop();
    [[nodiscard]] bool playing() const { return ticking_.connected(); }

    /// The end values have been set.
    [[nodiscard]] Signal<>& complete() { return complete_; }

private:
    void step();
    void seek(Duration elapsed);

    std::vector<Track> tracks_;
    Duration startedAt_{};
    Signal<> complete_;
    ScopedConnection ticking_;
};

}  // namespace oblanto
