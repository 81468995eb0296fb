#pragma once

#include <QStringList>
#include <memory>

#include "platform/display/symbol.h"

namespace oblanto {

/// An endless wheel of values. It follows a finger, glides on after it, and comes to rest on one value. Its
/// lengths are in the pixels of its picture, so it turns alike at any scale. At rest nothing ticks.
class Turbine : public SymbolSprite {
public:
    /// A glide keeps `DAMP / (DAMP + 1)` of its speed from one frame to the next.
    static constexpr double DAMP = 7;

    Turbine();

    [[nodiscard]] const QStringList& values() const { return values_; }
    /// The values show from the next frame on. The index stays, or becomes the last if there are too few.
    void setVals(QStringList values);

    /// Where the wheel last rested.
    [[nodiscard]] int currentIndex() const { return currentIndex_; }
    [[nodiscard]] QString currentValue() const { return values_.value(currentIndex_); }
    /// Ignores a value that the wheel doesn't have.
    void setCurrentValue(const QString& value);

    [[nodiscard]] double turbineHeight() const { return bounds().height(); }

    /// The wheel has come to rest, be it on the same value.
    [[nodiscard]] Signal<>& change() { return change_; }

    /// Lets a finger turn the wheel, which happens by itself once the values show.
    void activate();
    /// Stops the wheel and empties it.
    void destroy();

private:
    void build();
    void showCurrentValue();
    void turnTo(double y);

    void beginDrag(const TouchEvent& touch);
    void endDrag();
    void glide();
    void snap();

    [[nodiscard]] double rowPitch() const { return period_ / static_cast<double>(values_.size()); }

    std::shared_ptr<Sprite> container_;
    QStringList values_;
    int currentIndex_ = 0;
    /// The length of one turn; 0 while no values show.
    double period_ = 0;
    /// The finger's last movement, and then the glide's in each frame.
    double speed_ = 0;
    double lastTouchY_ = 0;
    Signal<> change_;
    ScopedConnection building_;
    ScopedConnection touchBegin_;
    ScopedConnection dragMove_;
    ScopedConnection dragEnd_;
    ScopedConnection gliding_;
};

}  // namespace oblanto
