#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/display/bitmap.h"
#include "platform/display/sprite.h"
#include "toolkit/components/render/frame_synchronizer.h"

namespace oblanto {

class ThumbNavigationViewModel;

/// One page in the thumbnail strip; a tap on it shows the page in the reader. It reads its picture when it is
/// first asked to show, keeps it from then on, and counts as hidden until it has it.
class PublicationPageThumbnail : public Sprite, public IDrawable, public IDisposable {
public:
    enum class State { preload = 0, loading = 1, loaded = 2, failed = 4, disposed = 16 };

    /// `index` is the page's place in the issue, counted from 0, and `pageIndex` the key of its pictures.
    PublicationPageThumbnail(int index, int pageIndex, std::weak_ptr<ThumbNavigationViewModel> context);

    [[nodiscard]] int index() const { return index_; }
    [[nodiscard]] State state() const { return state_; }
    void setState(State state) { state_ = state; }

    /// The room that there is. The next draw takes the largest of three sizes that fits.
    void setHeight(double height) override;
    void setVisible(bool visible) override;

    void draw(bool force = false) override;
    void dispose() override;

    [[nodiscard]] QString toString() const;

private:
    /// What the next draw has to apply.
    struct ChangeDefinition {
        std::optional<int> height;
        std::shared_ptr<Bitmap> image;
    };

    void onTap();
    void load();
    void loaded(std::shared_ptr<Bitmap> image);
    void unload();
    void drawPlaceholder(int room);

    int index_;
    int pageIndex_;
    std::weak_ptr<ThumbNavigationViewModel> context_;
    State state_ = State::preload;
    std::shared_ptr<Bitmap> image_;
    double placeholderWidth_ = 0;
    ChangeDefinition pending_;
    FrameSynchronizer synchronizer_{*this};
};

[[nodiscard]] QString nameOf(PublicationPageThumbnail::State state);
[[nodiscard]] QString toString(PublicationPageThumbnail::State state);

}  // namespace oblanto
