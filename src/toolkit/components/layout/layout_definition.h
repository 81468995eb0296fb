#pragma once

#include <QString>

#include "foundation/utils/units.h"

namespace oblanto {

/// The margins that a container keeps around one child: `{.left = 1_mm, .top = 5_mm, .right = 0}`.
///
/// On each axis, one side set aligns the child to that side, both sides set stretch it between them, and none
/// centres it. A margin of 0 is set. Margins become pixels when they are read, so percentages follow the
/// stage.
struct LayoutDefinition {
    /// A side that is not set.
    static constexpr Length DEFAULT = -1;

    /// The same margin on all four sides; the child fills the rest.
    [[nodiscard]] static LayoutDefinition all(Length margin) { return {margin, margin, margin, margin}; }
    /// The same margin to the left and the right; the child fills the width and is centred in the height.
    [[nodiscard]] static LayoutDefinition sides(Length margin) { return {.left = margin, .right = margin}; }

    [[nodiscard]] static bool isSet(Length value) { return value != DEFAULT; }

    LayoutDefinition& setLeft(Length value) { return set(left, value); }
    LayoutDefinition& setTop(Length value) { return set(top, value); }
    LayoutDefinition& setRight(Length value) { return set(right, value); }
    LayoutDefinition& setBottom(Length value) { return set(bottom, value); }

    [[nodiscard]] int leftValue() const { return isSet(left) ? units.hTransform(left) : 0; }
    [[nodiscard]] int topValue() const { return isSet(top) ? units.vTransform(top) : 0; }
    [[nodiscard]] int rightValue() const { return isSet(right) ? units.hTransform(right) : 0; }
    [[nodiscard]] int bottomValue() const { return isSet(bottom) ? units.vTransform(bottom) : 0; }
    [[nodiscard]] int horizontalValue() const { return leftValue() + rightValue(); }
    [[nodiscard]] int verticalValue() const { return topValue() + bottomValue(); }

    [[nodiscard]] bool leftAlign() const { return isSet(left) && !isSet(right); }
    [[nodiscard]] bool rightAlign() const { return !isSet(left) && isSet(right); }
    [[nodiscard]] bool fillHorizontal() const { return isSet(left) && isSet(right); }
    [[nodiscard]] bool centerHorizontal() const { return !isSet(left) && !isSet(right); }
    [[nodiscard]] bool topAlign() const { return isSet(top) && !isSet(bottom); }
    [[nodiscard]] bool bottomAlign() const { return !isSet(top) && isSet(bottom); }
    [[nodiscard]] bool fillVertical() const { return isSet(top) && isSet(bottom); }
    [[nodiscard]] bool centerVertical() const { return !isSet(top) && !isSet(bottom); }

    /// Where a child goes in a space of the given extent. One that fills is centred, whatever its margins,
    /// and one that is too large starts at 0.
    [[nodiscard]] double xOf(double childWidth, double spaceWidth) const;
    [[nodiscard]] double yOf(double childHeight, double spaceHeight) const;

    /// Unsets every negative side.
    void normalize();
    void resetHorizontal() { left = right = DEFAULT; }
    void resetVertical() { top = bottom = DEFAULT; }

    /// Compares the sides as they are stored: `2_mm` doesn't equal the pixels that it comes to.
    [[nodiscard]] bool equals(const LayoutDefinition& other) const;

    [[nodiscard]] QString toString() const;

    Length left = DEFAULT;
    Length top = DEFAULT;
    Length right = DEFAULT;
    Length bottom = DEFAULT;
    Units units = Units();

private:
    LayoutDefinition& set(Length& side, Length value) {
        side = value;
        return *this;
    }
};

}  // namespace oblanto
