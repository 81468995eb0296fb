#pragma once

#include <QSize>
#include <QString>
#include <memory>

#include "foundation/interfaces/i_disposable.h"
#include "platform/display/bitmap.h"
#include "platform/display/sprite.h"

namespace oblanto {

/// `none` stands for "no change" in a cell's record.
enum class ImageAdapterMode { none, preload, preview, reading };

[[nodiscard]] QString nameOf(ImageAdapterMode mode);
[[nodiscard]] QString toString(ImageAdapterMode mode);

/// Holds a page's two pictures, the reading picture over the preview. It measures as the page does, in the
/// page's own units, whatever it holds, and is itself the target of a touch on either picture.
class ImageAdapter : public Sprite, public IDisposable {
public:
    ImageAdapter(int width, int height);

    // Either may be null. A new picture stays hidden until the mode is set.
    [[nodiscard]] const std::shared_ptr<Bitmap>& previewImage() const { return previewImage_; }
    void setPreviewImage(std::shared_ptr<Bitmap> picture);
    [[nodiscard]] const std::shared_ptr<Bitmap>& mainImage() const { return mainImage_; }
    void setMainImage(std::shared_ptr<Bitmap> picture);

    [[nodiscard]] ImageAdapterMode mode() const { return mode_; }
    /// Takes `preview` always, `reading` only while some of the page is on screen, and nothing else.
    void setMode(ImageAdapterMode mode);

    /// Drops both pictures.
    void reset();
    void dispose() override { reset(); }

private:
    void replace(std::shared_ptr<Bitmap>& held, std::shared_ptr<Bitmap> picture, int depth);
    [[nodiscard]] bool withinView() const;

    QSize naturalSize_;
    std::shared_ptr<Bitmap> previewImage_;
    std::shared_ptr<Bitmap> mainImage_;
    ImageAdapterMode mode_ = ImageAdapterMode::preload;
};

}  // namespace oblanto
