/*
 * Plays a symbol by painting one bitmap per tick. `draw` fits the instance to the requested size,
 * empties the frame slots and connects the tick. `showNextFrame` fills a slot the first time its
 * frame comes round and reuses it afterwards.
 */
#include "toolkit/graphics/animation_resource.h"

#include "core/app/i_graphics_provider.h"
#include "core/app/resources.h"
#include "platform/runtime/frame_loop.h"

namespace oblanto {

AnimationResource::AnimationResource(Symbol symbol) : GraphicResource(symbol), animation_(createInstance()) {
    setWidth(animation_->width());
    setHeight(animation_->height());
}

void AnimationResource::draw(bool) {
    if (!animation_ || !sizeChanged()) {
        return;
    }
    frames_.assign(animation_->totalFrames(), {});
    stretch(*animation_);
    ticking_ = onTick(lifetime_, [this] { showNextFrame(); });
    validateSize();
}

void AnimationResource::dispose() {
    // The tick goes first, as its handler uses the instance released below.
    ticking_.disconnect();
    frames_.clear();
    animation_.reset();
}

// The symbol is stepped from here: left to play by itself, it would keep the frames coming while nobody sees
// it.
void AnimationResource::showNextFrame() {
    if (!stage()) {
        ticking_.disconnect();
        return;
    }
    const int number = animation_->currentFrame();
    // Frames count from 1, the slots from 0.
    QImage& frame = frames_[number - 1];
    if (frame.isNull()) {
        frame = Resources::graphics().drawAndCacheDisplayObject(*animation_, number);
    }
    paint(frame, *animation_);
    // Wraps after the last frame: of 12 frames, 5 leads to 6 and 12 to 1.
    animation_->gotoAndStop(number % animation_->totalFrames() + 1);
}

}  // namespace oblanto
