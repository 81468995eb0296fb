#pragma once

#include <QString>
#include <memory>
#include <string_view>

#include "platform/display/sprite.h"

namespace oblanto {

/// Names a vector picture that the app carries: "button_ok_graphic" is assets/pictures/button_ok_graphic.svg.
/// The app's pictures are listed in toolkit/graphics/symbols.h.
struct Symbol {
    std::string_view name;

    bool operator==(const Symbol&) const = default;
};

class Artwork;

/// One showing of a symbol, at its natural size and on its first frame to begin with. It has the symbol's
/// scale-9 grid, and a child sprite for each of the symbol's named children. See docs/artwork.md.
///
/// A symbol's file is parsed once in a run, and painted from a bitmap that all showings of one size share.
class SymbolSprite : public Sprite {
public:
    /// Throws ArgumentError if the app has no such picture.
    explicit SymbolSprite(Symbol symbol);

    [[nodiscard]] Symbol symbol() const { return symbol_; }

    /// Frames count from 1.
    [[nodiscard]] int totalFrames() const;
    [[nodiscard]] int currentFrame() const { return frame_; }
    /// A number outside the range means the nearest frame.
    void gotoAndStop(int frame);
    /// Moves on by one frame with every tick, in a loop, on or off the stage.
    void play();
    void stop();

    /// Throws ArgumentError if the symbol has no child of that name.
    [[nodiscard]] std::shared_ptr<Sprite> namedChild(const QString& name) const;

protected:
    [[nodiscard]] std::optional<QRectF> ownBounds() const override;
    [[nodiscard]] std::optional<QRectF> ownPaintBounds() const override;
    [[nodiscard]] std::optional<QRectF> ownOpaqueBounds(const QTransform& toDevice) const override;
    [[nodiscard]] QPainterPath ownOutline() const override;
    void paintOwn(QPainter& painter) const override;

private:
    void showFrame(int frame);

    Symbol symbol_;
    std::shared_ptr<const Artwork> artwork_;
    std::vector<std::pair<QString, std::shared_ptr<Sprite>>> namedChildren_;
    int frame_ = 1;
    ScopedConnection playing_;
};

}  // namespace oblanto
