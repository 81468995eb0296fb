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
    AsyncThumbnail(int index, PictureChain load, int height);

    /// The page, counted from 0.
    [[nodiscard]] int index() const { return index_; }

    void setVisible(bool visible) override;
    void draw(bool force = false) override;

protected:
    [[nodiscard]] QSizeF shownSize() const override { return size_; }

private:
    void show(std::shared_ptr<Bitmap> picture);

    int index_;
    /// Until it has been started.
    std::optional<PictureChain> load_;
    std::shared_ptr<Bitmap> picture_;
    QSizeF size_;
};

}  // namespace oblanto
