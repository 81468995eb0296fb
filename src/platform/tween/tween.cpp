/*
 * Drives setters from start to end values as the run's clock advances. play() hooks step() to the
 * tick, and each step computes the values afresh from the elapsed time, so uneven ticks add no
 * drift.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/display_object.h"
#include "platform/runtime/frame_loop.h"

namespace oblanto {
namespace {

double valueOf(const Tween::Track& track, Duration elapsed) {
    // Gives the exact end value, and keeps a duration of zero out of the division below.
    if (elapsed >= track.duration) {
        return track.to;
    }
    const double time = std::chrono::duration<double>(elapsed) / track.duration;
    // Halfway, SineIn has covered about 0.29 of the way, Linear 0.5.
    const double progress = track.easing == Easing::SineIn ? 1 - std::cos(time * std::numbers::pi / 2) : time;
    return std::lerp(track.from, track.to, progress);
}

}  // namespace

std::shared_ptr<Tween> Tween::fade(const std::shared_ptr<DisplayObject>& target, double from, double to,
                                   Duration duration, Easing easing) {
    return of(target, &DisplayObject::setAlpha, from, to, duration, easing);
}

std::shared_ptr<Tween> Tween::parallel(const std::vector<std::shared_ptr<Tween>>& tweens) {
    std::vector<Track> tracks;
    for (const auto& tween : tweens) {
        // The tracks are copied, so the given tweens need not play or stay alive.
        tracks.insert(tracks.end(), tween->tracks_.begin(), tween->tracks_.end());
    }
    return std::make_shared<Tween>(std::move(tracks));
}

void Tween::play() {
    startedAt_ = runClock().elapsed();
    ticking_ = onTick(lifetime_, keepAlive([this] { step(); }));
    seek({});
}

void Tween::stop() {
    // The listener may be all that holds this tween.
    const auto self = shared_from_this();
    ticking_.disconnect();
}

void Tween::step() {
    const Duration elapsed = runClock().elapsed() - startedAt_;
    seek(elapsed);
    // A setter may have stopped the tween during seek(), and then completion must not follow.
    // Stopping before the dispatch lets a listener call play() again without having that undone.
    if (playing() &&
        std::ranges::all_of(tracks_, [&](const Track& track) { return elapsed >= track.duration; })) {
        stop();
        complete_.dispatch();
    }
}

void Tween::seek(Duration elapsed) {
    for (const Track& track : tracks_) {
        track.set(valueOf(track, elapsed));
    }
}

}  // namespace oblanto
