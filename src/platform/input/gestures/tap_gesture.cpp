/*
 * Counts taps by leaving the time and place of each release behind, for the next press to compare
 * itself with and either go on counting or start over.
 */
#include "platform/input/gestures/tap_gesture.h"

#include <QLineF>
#include <limits>

namespace oblanto {
namespace {

constexpr Duration kLongestPress = 1s;
constexpr Duration kLongestPause = 400ms;
/// A finger that taps again lands less exactly than one that stays down keeps still.
constexpr double kSlopsBetweenTaps = 4;

}  // namespace

TapGesture::TapGesture(DisplayObject& target, int numTapsRequired)
    : Gesture(target, std::numeric_limits<int>::max()), numTapsRequired_(numTapsRequired) {}

void TapGesture::fingerPressed() {
    // The gesture accepts further fingers just so that it sees them here; a second one spoils the
    // tap.
    spoiled_ = touchesCount() > 1;
    pressedAt_ = runClock().elapsed();
    if (pressedAt_ - tappedAt_ > kLongestPause ||
        QLineF(tapLocation_, location()).length() > kSlopsBetweenTaps * slop()) {
        taps_ = 0;
    }
}

void TapGesture::fingerMoved() {
    const Finger& finger = fingers().front();
    // Once spoiled, a tap stays so until the next press, even if the finger returns to where it
    // started.
    spoiled_ = spoiled_ || QLineF(finger.start, finger.position).length() > slop();
}

void TapGesture::fingerReleased(const Finger& finger) {
    tappedAt_ = runClock().elapsed();
    tapLocation_ = finger.position;
    if (spoiled_ || finger.cancelled || tappedAt_ - pressedAt_ > kLongestPress) {
        taps_ = 0;
    } else if (++taps_ == numTapsRequired_) {
        // With two taps required, the second release dispatches and counts from 0 again, so a
        // third tap begins a new series.
        taps_ = 0;
        recognized_.dispatch();
    }
}

}  // namespace oblanto
