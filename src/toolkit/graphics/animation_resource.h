#pragma once

#include <QImage>
#include <memory>
#include <vector>

#include "toolkit/graphics/graphic_resource.h"

namespace oblanto {

/// A symbol's frames in a loop, one with every tick, each rasterised once for a size. It asks for its natural
/// size to begin with.
///
/// It plays from a `draw` with a changed size until a tick finds it off the stage; then it keeps its last
/// frame.
class AnimationResource : public GraphicResource {
public:
    explicit AnimationResource(Symbol symbol);

    void draw(bool force = false) override;
    void dispose() override;

private:
    void showNextFrame();

    std::shared_ptr<SymbolSprite> animation_;
    std::vector<QImage> frames_;
    ScopedConnection ticking_;
};

}  // namespace oblanto
