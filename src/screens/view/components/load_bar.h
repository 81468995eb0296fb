#pragma once

#include <memory>

#include "platform/display/sprite.h"

namespace oblanto {

/// A thin progress bar with round ends. Its origin is the middle of its left end, and it shows nothing until
/// it is given a width or a progress.
class LoadBar : public Sprite {
public:
    static constexpr double THICKNESS = 10;

    LoadBar();

    void setWidth(double width) override;

    /// Below 0 the bar is not shown at all; above 1 it is full.
    [[nodiscard]] double progress() const { return progress_; }
    void setProgress(double fraction);

    /// Draws it again as it is.
    void resize();

private:
    double length_ = 100;
    double progress_ = 0;
    std::shared_ptr<Shape> fill_ = std::make_shared<Shape>();
    std::shared_ptr<Shape> revealed_ = std::make_shared<Shape>();
};

}  // namespace oblanto
