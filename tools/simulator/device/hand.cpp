/*
 * Plays the user's part by feeding touches and keys to the app's input and running the device's
 * frames between them. The gestures are built from the single steps press, moveTo and lift, which
 * share a record of where each finger was last. When frames run decides what the app makes of a
 * gesture, so their number and order matter.
 */
#include "simulator/device/hand.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <cmath>

#include "platform/display/stage.h"
#include "platform/input/keyboard.h"
#include "platform/input/touch_input.h"
#include "simulator/device/simulated_device.h"

namespace oblanto::sim {
namespace {

/// Whatever glides takes its speed from the last three frames.
constexpr int kFramesToRest = 4;

// No frame runs between press and release, so the app handles both before its next frame.
void strike(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    Keyboard::current().press(QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    Keyboard::current().release(QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

int keyOf(char32_t character) {
    switch (character) {
        case U'\n': return Qt::Key_Return;
        case U'\t': return Qt::Key_Tab;
        case U'\b': return Qt::Key_Backspace;
        // Qt's codes for letters are those of the capitals, so both "a" and "A" give Qt::Key_A;
        // the text sent along keeps the case.
        default: return static_cast<int>(QChar::toUpper(character));
    }
}

}  // namespace

Spot::Spot(const DisplayObject& object) {
    const Stage* stage = object.stage();
    if (!stage) {
        throw IllegalOperationError("The object is not on the stage");
    }
    const QRectF whole = object.boundsIn(*stage);
    // Aims at the visible part: an object from 0 to 1000 on a stage 360 wide is touched at 180,
    // not at 500. One wholly off the stage gives its own middle.
    const QRectF onScreen = whole & QRectF({}, stage->size());
    point = (onScreen.isEmpty() ? whole : onScreen).center();
}

void Hand::press(Spot spot, int finger) {
    fingers_[finger] = spot.point;
    TouchInput::current().press(finger, spot.point);
}

void Hand::moveTo(Spot spot, int finger) {
    fingers_[finger] = spot.point;
    TouchInput::current().move(finger, spot.point);
}

void Hand::lift(int finger) {
    // The finger lifts where it was last, so a lift never adds a movement.
    TouchInput::current().release(finger, fingers_[finger]);
}

void Hand::cancel() {
    TouchInput::current().cancelAll();
}

void Hand::tap(Spot spot) {
    press(spot);
    device_.runFrames();
    lift();
    device_.runFrames();
}

void Hand::doubleTap(Spot spot) {
    tap(spot);
    tap(spot);
}

void Hand::slideTo(Spot spot, int frames, int finger) {
    const QPointF from = fingers_[finger];
    for (int frame = 1; frame <= frames; ++frame) {
        // Each point is reckoned from the fixed start, so rounding does not add up: from 100 to
        // 200 in 5 frames gives 120, 140 and so on to 200.
        moveTo(from + (spot.point - from) * frame / frames, finger);
        device_.runFrames();
    }
}

void Hand::swipe(Spot from, Spot to, int frames) {
    press(from);
    slideTo(to, frames);
    lift();
}

void Hand::drag(Spot from, Spot to, int frames) {
    press(from);
    slideTo(to, frames);
    // These still frames push the movement out of the frames that speed is taken from, so nothing
    // glides on after the lift.
    device_.runFrames(kFramesToRest);
    lift();
}

void Hand::pinch(Spot center, double fromDistance, double toDistance, int frames) {
    press(center.point - QPointF(fromDistance / 2, 0), 0);
    press(center.point + QPointF(fromDistance / 2, 0), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // Each finger is half the distance from the center: from 100 to 200 in 10 frames, the
        // first frame has them 110 apart, 55 to either side.
        const QPointF reach(std::lerp(fromDistance, toDistance, 1.0 * frame / frames) / 2, 0);
        moveTo(center.point - reach, 0);
        moveTo(center.point + reach, 1);
        device_.runFrames();
    }
    device_.runFrames(kFramesToRest);
    lift(1);
    lift(0);
}

void Hand::type(const QString& text) {
    // Going by code points keeps a character beyond 16 bits, such as an emoji, as one key press.
    for (const char32_t character : text.toUcs4()) {
        strike(keyOf(character), {}, QString::fromUcs4(&character, 1));
    }
    device_.runFrames();
}

void Hand::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    strike(key, modifiers, {});
    device_.runFrames();
}

void Hand::hold(AspectRatio ratio) {
    Orientation& orientation = Orientation::current();
    // The size is swapped only if the device is not yet held that way, so repeating a call just
    // runs a frame.
    if (isLandscape(orientation.heldSize()) != (ratio == AspectRatio::Landscape)) {
        orientation.setHeldSize(orientation.heldSize().transposed());
    }
    device_.runFrames();
}

void Hand::rotate() {
    hold(isLandscape(Orientation::current().heldSize()) ? AspectRatio::Portrait : AspectRatio::Landscape);
}

QImage Hand::screenshot() {
    device_.runFrames();
    return Stage::current().screenshot();
}

void Hand::saveScreenshot(const QString& path) {
    savePicture(screenshot(), path);
}

void savePicture(const QImage& picture, const QString& path) {
    if (!QFileInfo(path).dir().mkpath(".") || !picture.save(path, "PNG")) {
        throw IOError("Cannot write " + path);
    }
}

}  // namespace oblanto::sim
