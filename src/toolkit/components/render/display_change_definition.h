#pragma once

#include <QString>

#include "foundation/interfaces/i_invalidateable.h"
#include "foundation/utils/units.h"

namespace oblanto {

/// What an element's next `draw` has to apply: a width, a height and a number of children, each `kNone` while
/// it is not pending. Sizes are stored as they are given and read back in pixels.
class DisplayChangeDefinition : public IInvalidateable {
public:
    static constexpr int kNone = -1;

    /// Whether one of the record's values is pending.
    [[nodiscard]] static bool isInvalidated(int value) { return value != kNone; }

    [[nodiscard]] int width() const { return units_.hTransform(width_); }
    void setWidth(Length width) { change(width_, width); }

    [[nodiscard]] int height() const { return units_.vTransform(height_); }
    void setHeight(Length height) { change(height_, height); }

    [[nodiscard]] int children() const { return children_; }
    void setChildren(int children) { change(children_, children); }

    [[nodiscard]] bool hasWidth() const { return isInvalidated(width()); }
    [[nodiscard]] bool hasHeight() const { return isInvalidated(height()); }
    [[nodiscard]] bool hasChildren() const { return isInvalidated(children_); }

    /// Whether any value has changed since the last `reset`.
    [[nodiscard]] bool invalidated() const override { return invalidated_; }
    void invalidate() override { invalidated_ = true; }

    /// Leaves nothing pending. The values go back through their setters, so `invalidate` may run on the way.
    virtual void reset();

    [[nodiscard]] const Units& units() const { return units_; }
    void setUnits(const Units& units) { units_ = units; }

    [[nodiscard]] virtual QString toString() const;

protected:
    /// Stores `value`, and invalidates the record first if it differs.
    template <class T>
    void change(T& stored, const T& value) {
        if (stored != value) {
            invalidate();
        }
        stored = value;
    }

    bool invalidated_ = false;

private:
    Length width_ = kNone;
    Length height_ = kNone;
    int children_ = kNone;
    Units units_;
};

}  // namespace oblanto
