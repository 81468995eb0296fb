#pragma once

#include "toolkit/graphics/aspect_ratio_options.h"
#include "toolkit/graphics/graphic_resource.h"

namespace oblanto {

/// A picture that keeps its proportions. When one side has changed the other follows; when both have, the
/// option decides. After `draw`, `width` and `height` are the size that it came to, and the next change
/// counts from there.
class ProportionalBitmapResource : public GraphicResource {
public:
    ProportionalBitmapResource(Symbol symbol, AspectRatioOptions options)
        : GraphicResource(symbol), options_(options) {}

    /// Asks for both sides at once, so that the option decides even where one of them is the size that the
    /// picture has already.
    void setBox(QSizeF box);

    void draw(bool force = false) override;

private:
    [[nodiscard]] AspectRatioOptions ruleForChange() const;

    AspectRatioOptions options_;
};

}  // namespace oblanto
