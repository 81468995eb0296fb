#pragma once

#include <QImage>
#include <vector>

namespace oblanto::bench {

inline constexpr QSize kPageSize(1214, 1536);
/// A page as wide as tablet-hd.
inline constexpr double kPageScale = 1536.0 / kPageSize.width();
/// In pixels per frame.
inline constexpr int kSwipeStep = 23;

[[nodiscard]] QImage pictureOf(QSize size);

/// The floor of a frame: two pages of a swipe, drawn with QPainter alone.
class DirectFrames {
public:
    explicit DirectFrames(QSize stageSize);

    /// Draws the next frame. Called after each of ours, it meets the same machine as they do.
    void draw();

    /// The milliseconds of each frame so far.
    [[nodiscard]] const std::vector<double>& times() const { return times_; }

private:
    QImage left_ = pictureOf(kPageSize);
    QImage right_ = pictureOf(kPageSize);
    QImage target_;
    std::vector<double> times_;
};

}  // namespace oblanto::bench
