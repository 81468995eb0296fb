#pragma once

namespace oblanto {

/// An element whose setters only record what is wanted.
class IDrawable {
public:
    virtual ~IDrawable() = default;

    /// Applies what is pending, and repaints. With nothing pending it changes nothing.
    virtual void draw(bool force = false) = 0;
};

/// Draws an object of any polymorphic type, if it can be drawn.
template <class T>
void drawIfPossible(T& object) {
    if (auto* drawable = dynamic_cast<IDrawable*>(&object)) {
        drawable->draw();
    }
}

}  // namespace oblanto
