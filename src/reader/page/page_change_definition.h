#pragma once

#include <memory>

#include "foundation/interfaces/i_disposable.h"
#include "reader/page/image_adapter.h"
#include "reader/reader_mode.h"
#include "toolkit/components/render/display_change_definition.h"

namespace oblanto {

/// What a page cell has yet to apply. The first change starts the cell's synchronizer. `reset` leaves the
/// modes and pictures alone: the cell clears each as it applies it, which may be several frames later.
class PageChangeDefinition : public DisplayChangeDefinition, public IDisposable {
public:
    explicit PageChangeDefinition(IInvalidateable& synchronizer) : synchronizer_(&synchronizer) {}

    [[nodiscard]] ImageAdapterMode adapterMode() const { return adapterMode_; }
    void setAdapterMode(ImageAdapterMode mode) { change(adapterMode_, mode); }

    [[nodiscard]] ReaderMode readerMode() const { return readerMode_; }
    void setReaderMode(ReaderMode mode) { change(readerMode_, mode); }

    [[nodiscard]] const std::shared_ptr<Bitmap>& previewImage() const { return previewImage_; }
    void setPreviewImage(const std::shared_ptr<Bitmap>& picture) { change(previewImage_, picture); }

    [[nodiscard]] const std::shared_ptr<Bitmap>& mainImage() const { return mainImage_; }
    void setMainImage(const std::shared_ptr<Bitmap>& picture) { change(mainImage_, picture); }

    void invalidate() override;
    void dispose() override;

    [[nodiscard]] QString toString() const override;

private:
    IInvalidateable* synchronizer_;
    ImageAdapterMode adapterMode_ = ImageAdapterMode::none;
    ReaderMode readerMode_ = ReaderMode::NONE;
    std::shared_ptr<Bitmap> previewImage_;
    std::shared_ptr<Bitmap> mainImage_;
};

}  // namespace oblanto
