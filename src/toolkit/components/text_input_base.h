#pragma once

#include <memory>

#include "foundation/interfaces/i_disposable.h"
#include "platform/display/sprite.h"
#include "platform/text/input_text_field.h"
#include "toolkit/components/layout/interval.h"
#include "toolkit/components/layout/layout_definition.h"
#include "toolkit/components/render/i_drawable.h"
#include "toolkit/graphics/scale9_grid_resource.h"

namespace oblanto {

/// What the two single-line inputs share: a frame, whose requested size is the input's, with a field set into
/// it. A touch on the frame, or the stage's focus on the input, gives the field the focus.
class TextInputBase : public Sprite, public IDrawable, public IDisposable {
public:
    /// The default height.
    static constexpr Interval interval{5_mm, 8.5_mm};

    [[nodiscard]] double width() const override { return resource_->width(); }
    [[nodiscard]] double height() const override { return resource_->height(); }
    void setWidth(double width) override { resource_->setWidth(width); }
    void setHeight(double height) override { resource_->setHeight(height); }
    void setWidth(Length width) { resource_->setWidth(width); }
    void setHeight(Length height) { resource_->setHeight(height); }

    [[nodiscard]] QString text() const { return field_->text(); }
    /// Dispatches `input`, also when the text stays the same.
    void setText(const QString& text);

    /// The whole text, after each change.
    [[nodiscard]] Signal<const QString&>& input() { return input_; }
    /// The Return key.
    [[nodiscard]] Signal<>& enter() { return enter_; }

    void draw(bool force = false) override;
    void dispose() override;

protected:
    TextInputBase(std::shared_ptr<Scale9GridResource> resource, std::shared_ptr<InputTextField> field,
                  const LayoutDefinition& insets);

    [[nodiscard]] InputTextField& field() const { return *field_; }

    /// Makes Return on `keys`, one of the field's key signals, dispatch `enter`.
    void enterOn(Signal<KeyEvent&>& keys);

    /// Gives the field its top and its height, in a frame that has been drawn.
    virtual void placeFieldVertically() = 0;

private:
    void focusFieldFor(const InputEvent& event);

    LayoutDefinition layout_;
    std::shared_ptr<Scale9GridResource> resource_;
    std::shared_ptr<InputTextField> field_;
    Signal<const QString&> input_;
    Signal<> enter_;
};

}  // namespace oblanto
