#pragma once

#include <QImage>
#include <QPointF>
#include <QString>
#include <concepts>
#include <map>
#include <memory>

#include "platform/input/orientation.h"

namespace oblanto {
class DisplayObject;
}

namespace oblanto::sim {

class SimulatedDevice;

/// A place on the stage: a point, or the middle of what a display object shows at this moment.
struct Spot {
    Spot(QPointF stagePoint) : point(stagePoint) {}
    Spot(double x, double y) : point(x, y) {}
    Spot(const DisplayObject& object);
    template <std::derived_from<DisplayObject> Object>
    Spot(const std::shared_ptr<Object>& object) : Spot(*object) {}

    QPointF point;
};

/// The user of a simulated device. It reaches the app only as a user could: a tap on an object that is
/// covered lands on whatever covers it.
class Hand {
public:
    explicit Hand(SimulatedDevice& device) : device_(device) {}

    // Single steps. No time passes, and no frame runs.
    void press(Spot spot, int finger = 0);
    void moveTo(Spot spot, int finger = 0);
    void lift(int finger = 0);
    /// The system takes all fingers away.
    void cancel();

    /// Presses, runs a frame, lifts and runs another.
    void tap(Spot spot);
    void doubleTap(Spot spot);

    /// Moves a finger that is down in `frames` equal steps, running a frame after each.
    void slideTo(Spot spot, int frames, int finger = 0);

    /// Presses, slides and lifts at full speed. No frame runs after the lift.
    void swipe(Spot from, Spot to, int frames = 5);
    /// Like `swipe`, but the finger comes to rest before it lifts.
    void drag(Spot from, Spot to, int frames = 10);

    /// Two fingers, side by side about `center`, go from one distance to the other, rest and lift.
    void pinch(Spot center, double fromDistance, double toDistance, int frames = 10);

    /// Presses a key for each character, then runs a frame. "\n" is Return, "\t" Tab and "\b" Backspace.
    void type(const QString& text);
    /// Presses and releases a key, then runs a frame.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// Holds the device upright or on its side, then runs a frame. The stage follows if the app lets it.
    void hold(AspectRatio ratio);
    /// Gives the device a quarter turn.
    void rotate();

    /// What the screen shows after one more frame.
    [[nodiscard]] QImage screenshot();
    void saveScreenshot(const QString& path);

private:
    SimulatedDevice& device_;
    std::map<int, QPointF> fingers_;
};

/// Writes a PNG, creating the directory; throws an IOError if it cannot.
void savePicture(const QImage& picture, const QString& path);

}  // namespace oblanto::sim
