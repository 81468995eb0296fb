#pragma once

#include <functional>
#include <memory>

#include "foundation/interfaces/i_disposable.h"
#include "platform/display/sprite.h"
#include "platform/display/symbol.h"
#include "toolkit/components/layout/interval.h"
#include "toolkit/components/render/i_drawable.h"
#include "toolkit/graphics/graphic_resource.h"

namespace oblanto {

/// A button's opacity in each of its states.
struct AlphaState {
    double up = 1;
    double over = 1;
    double down = 1;
    double disabled = 1;
};

/// A picture that fades under a finger, and reports every finger that is lifted over it, wherever that came
/// down. Its size is the size requested of the picture: at first a square that follows the screen's size.
class Button : public Sprite, public IDrawable, public IDisposable {
public:
    static constexpr Interval interval{8_mm, 10_mm};

    explicit Button(std::shared_ptr<GraphicResource> resource);

    [[nodiscard]] Symbol face() const { return resource_->symbol(); }

    [[nodiscard]] double width() const override { return resource_->width(); }
    [[nodiscard]] double height() const override { return resource_->height(); }
    void setWidth(double width) override { resource_->setWidth(width); }
    void setHeight(double height) override { resource_->setHeight(height); }
    void setWidth(Length width) { resource_->setWidth(width); }
    void setHeight(Length height) { resource_->setHeight(height); }
    /// Makes it a square.
    void setSize(Length side);

    /// A disabled button is faint, and takes neither touches nor the focus.
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    [[nodiscard]] Signal<>& selected() { return selected_; }

    void draw(bool /*force*/ = false) override { resource_->draw(); }
    void dispose() override;

protected:
    virtual void onTouchEnd();

private:
    static constexpr AlphaState kAlphas{.up = 1, .over = 0.8, .down = 0.3, .disabled = 0.3};

    void fadeTo(double alpha);

    std::shared_ptr<GraphicResource> resource_;
    bool enabled_ = true;
    Signal<> selected_;
};

/// A button whose face is `symbol`.
[[nodiscard]] std::shared_ptr<Button> buttonOf(Symbol symbol);

/// The same, with its action: `buttonOf(symbols::ButtonBackGraphic, lifetime_, [this] { vm_->retrace(); })`.
[[nodiscard]] std::shared_ptr<Button> buttonOf(Symbol symbol, Lifetime& lifetime,
                                               std::function<void()> action);

}  // namespace oblanto
