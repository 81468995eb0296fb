#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>
#include <memory>
#include <vector>

#include "platform/display/sprite.h"

namespace oblanto {

/// Low paints without anti-aliasing. Best never uses a cached or approximate rendition, and is meant for
/// rasterising.
enum class StageQuality { Low, Medium, High, Best };

/// The root of the display list. There is one for each run, with or without a window; one unit is one device
/// pixel.
///
/// It starts at the size of the device's visible bounds, and lets go of its children when the run ends.
class Stage final : public Sprite {
public:
    Stage();
    ~Stage() override;

    [[nodiscard]] static Stage& current();

    [[nodiscard]] QSize size() const { return size_; }
    [[nodiscard]] int stageWidth() const { return size_.width(); }
    [[nodiscard]] int stageHeight() const { return size_.height(); }
    /// The stage measures as its size, whatever it holds.
    [[nodiscard]] double width() const override { return stageWidth(); }
    [[nodiscard]] double height() const override { return stageHeight(); }

    /// For the window. A new size dispatches `resize`.
    void setSize(QSize size);
    [[nodiscard]] Signal<>& resize() { return resize_; }

    /// Asks for one `render` event, after the next tick and before that frame is painted.
    void invalidate();
    [[nodiscard]] Signal<>& render() { return render_; }

    [[nodiscard]] StageQuality quality() const { return quality_; }
    /// Holds for what is painted from now on; it repaints nothing by itself.
    void setQuality(StageQuality quality) { quality_ = quality; }

    /// The topmost touch-enabled object at `point`, or else the stage itself.
    [[nodiscard]] std::shared_ptr<DisplayObject> touchTargetAt(QPointF point);

    /// Where the primary finger is, or last was.
    [[nodiscard]] QPointF pointerPosition() const { return pointerPosition_; }
    void setPointerPosition(QPointF position) { pointerPosition_ = position; }

    /// The object that gets the key events; may be null. A change bubbles `focusOut` from the old one and
    /// then `focusIn` from the new one. An object that leaves the stage loses the focus.
    [[nodiscard]] std::shared_ptr<DisplayObject> focus() const { return focus_.lock(); }
    void setFocus(std::shared_ptr<DisplayObject> next);

    /// Ends every frame in which something visible changed, with the region that did.
    [[nodiscard]] Signal<const QRegion&>& damaged() { return damagedSignal_; }

    /// The stage's picture, opaque. Painting happens here, and only in the regions damaged since the last
    /// call, so a stage that nobody looks at paints nothing. Keeping a copy makes the next call copy the
    /// pixels.
    [[nodiscard]] const QImage& frame();

    /// Paints `region` of the stage, opaque, for a window that keeps the pixels itself. One unit of the
    /// painter's device must be one of its pixels, whatever the screen's pixel ratio, and the painter's
    /// transform must put each stage pixel on one of them, upright or turned by quarters. Turned, the stage
    /// is painted upright in bands of a few megabytes at most, each into a picture that it keeps, and their
    /// pixels are written as they are into the painter's image, whose format must take them. The picture
    /// goes when the stage is painted upright again, other than into its own frame.
    void paint(QPainter& painter, const QRegion& region);

    /// Whether an image of `format` takes the pixels of a turned stage as they are: opaque, four bytes each.
    [[nodiscard]] static bool takesTurnedPixels(QImage::Format format);

    /// The stage as it is at this moment, changes since the last frame included.
    [[nodiscard]] QImage screenshot();

    /// For painting code: paints `object` again in the next frame, as a picture that was drawn roughly while
    /// its size changed is drawn as it is at rest once the size has stopped changing.
    void paintAgainAtNextFrame(const DisplayObject& object);

private:
    friend class DisplayObject;

    void paintUpright(QPainter& painter, const QTransform& view, const QRegion& region);
    void paintTurned(QPainter& painter, const QTransform& view, const QRegion& region);
    void renderIfInvalid();
    void collectDamage();
    void announceDamage();

    QSize size_;
    StageQuality quality_ = StageQuality::High;
    QPointF pointerPosition_;
    std::weak_ptr<DisplayObject> focus_;
    bool invalid_ = false;
    /// While objects that painted roughly are marked for painting again, in the frame that collects it.
    bool markingForThisFrame_ = false;
    QImage frame_;
    /// The pixels of a band of the stage on its side, painted upright before they are turned.
    std::vector<QRgb> turning_;
    QRegion unannounced_;
    QRegion unpainted_;
    std::vector<std::weak_ptr<const Owner>> paintAgain_;
    Signal<> resize_;
    Signal<> render_;
    Signal<const QRegion&> damagedSignal_;
};

}  // namespace oblanto
