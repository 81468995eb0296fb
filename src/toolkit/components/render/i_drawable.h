#pragma once

namespace oblanto {

/// An element whose setters only record what is wanted.
class IDrawable {
public:
    virtual ~IDrawable() = default;

    /// Applies what is pending, and repaints. With nothing pending it changes nothing.
    virtual void draw(bool force = false) = 0;
};

}  // namespace oblanto
