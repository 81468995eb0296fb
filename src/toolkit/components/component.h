#pragma once

#include <QSizeF>
#include <memory>
#include <utility>

#include "foundation/interfaces/i_disposable.h"
#include "foundation/utils/units.h"
#include "platform/display/sprite.h"
#include "toolkit/components/render/display_change_definition.h"
#include "toolkit/components/render/i_drawable.h"

namespace oblanto {

/// The base of containers, spacers and list cells: a sprite whose size is asked for now and applied by its
/// next `draw`, instead of scaling it.
///
/// `width` and `height` are the pending size while there is one, else the size shown. Asking for the size
/// shown, to the whole pixel, is no change: it causes no draw and leaves another pending size in place.
class Component : public Sprite, public IDrawable, public IDisposable {
public:
    [[nodiscard]] double width() const override;
    [[nodiscard]] double height() const override;

    void setWidth(double width) final { setWidth(Length(static_cast<int>(width))); }
    void setHeight(double height) final { setHeight(Length(static_cast<int>(height))); }
    void setWidth(Length width);
    void setHeight(Length height);
    void setSize(Length width, Length height);

    [[nodiscard]] DisplayChangeDefinition& pending() const { return *pending_; }
    /// Shares a record with another element.
    void setPending(std::shared_ptr<DisplayChangeDefinition> pending) { pending_ = std::move(pending); }

    /// Ends all that was registered with the component's lifetime.
    void dispose() override { lifetime_.end(); }

protected:
    /// What a length in millimetres or percent counts as when it is compared with the size shown.
    enum class TaggedSize { ItsPixels, AlwaysNew };

    explicit Component(TaggedSize taggedSize = TaggedSize::ItsPixels) : taggedSize_(taggedSize) {}

    /// A new size has become pending. A cell passes it on to its parts here.
    virtual void widthRequested(Length /*width*/) {}
    virtual void heightRequested(Length /*height*/) {}

    [[nodiscard]] virtual QSizeF shownSize() const { return {Sprite::width(), Sprite::height()}; }

    /// Opens a draw. A side that was set again to what the last draw gave it caused no draw, but its owner
    /// still wants it, so it becomes pending here rather than falling back on the content's size.
    void takeRequestedSize();

    /// Replaces what `surface` has drawn with an invisible rectangle, which counts in its size and takes
    /// touches.
    static void paintSizeRectangle(Shape& surface, QSizeF size);

private:
    struct Side {
        /// What was pending when the last draw began.
        int applied = DisplayChangeDefinition::kNone;
        /// Whether the latest request was for that size again.
        bool repeated = false;

        void request(int pixels) { repeated = pixels == applied; }
    };

    [[nodiscard]] bool isChange(Length length, int pixels, double shown) const;

    std::shared_ptr<DisplayChangeDefinition> pending_ = std::make_shared<DisplayChangeDefinition>();
    TaggedSize taggedSize_;
    Side horizontal_;
    Side vertical_;
};

}  // namespace oblanto
