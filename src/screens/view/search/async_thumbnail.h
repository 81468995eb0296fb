#pragma once

#include <memory>
#include <optional>

#include "reader/page/picture_chain.h"
#include "toolkit/components/component.h"

namespace oblanto {

/// A page's small picture, fitted and centred in the size that it is given. It starts hidden, and reads the
/// picture once, when it is first shown. If that fails it stays empty.
class AsyncThumbnail : public Component {
public:
    /// `pageIndex` is the key of the page's pictures, which `load` is released with.
    AsyncThumbnail(int pageIndex, PictureChain load, int height);

    void setVisible(bool visible) override;
    void draw(bool force = false) override;

protected:
    [[nodiscard]] QSizeF shownSize() const override { return size_; }

private:
    void show(std::shared_ptr<Bitmap> picture);

    int pageIndex_;
    /// Until it has been started.
    std::optional<PictureChain> load_;
    std::shared_ptr<Bitmap> picture_;
    QSizeF size_;
};

}  // namespace oblanto
