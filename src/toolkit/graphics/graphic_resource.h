#pragma once

#include <QImage>
#include <QSizeF>
#include <memory>

#include "foundation/interfaces/i_disposable.h"
#include "foundation/utils/units.h"
#include "platform/display/sprite.h"
#include "platform/display/symbol.h"
#include "toolkit/components/render/i_drawable.h"
#include "toolkit/components/render/int_property_definition.h"

namespace oblanto {

/// A symbol shown as a bitmap. Setting a size only asks for it; `draw` applies it, in the way of the
/// subclass.
///
/// `width` and `height` are the size asked for, so that a container measures the picture as it is going to
/// be.
class GraphicResource : public Sprite, public IDrawable, public IDisposable {
public:
    explicit GraphicResource(Symbol symbol) : symbol_(symbol) {}

    [[nodiscard]] Symbol symbol() const { return symbol_; }

    [[nodiscard]] double width() const override { return widthProperty_.value(); }
    [[nodiscard]] double height() const override { return heightProperty_.value(); }
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setWidth(Length width) { widthProperty_.setValue(units_.hTransform(width)); }
    void setHeight(Length height) { heightProperty_.setValue(units_.vTransform(height)); }

    void draw(bool /*force*/ = false) override {}
    void dispose() override {}

protected:
    /// A fresh instance of the symbol, at its natural size.
    [[nodiscard]] std::shared_ptr<SymbolSprite> createInstance() const;

    /// These two scale the sprite itself.
    void setImmediateWidth(int width) { Sprite::setWidth(width); }
    void setImmediateHeight(int height) { Sprite::setHeight(height); }

    [[nodiscard]] bool sizeChanged() const {
        return widthProperty_.invalidated() || heightProperty_.invalidated();
    }
    void validateSize();

    /// Gives `instance` the size asked for, stretching it on each axis.
    void stretch(DisplayObject& instance) const;

    /// Replaces the sprite's drawing with `bitmap`, over the size of `instance`.
    void paint(const QImage& bitmap, const DisplayObject& instance);

    IntPropertyDefinition widthProperty_;
    IntPropertyDefinition heightProperty_;

private:
    Symbol symbol_;
    Units units_;
};

}  // namespace oblanto
