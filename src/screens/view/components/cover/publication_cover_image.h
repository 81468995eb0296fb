#pragma once

#include <memory>

#include "screens/view/components/cover/async_cover_bitmap.h"
#include "screens/view/components/cover/corner_status.h"

namespace oblanto {

/// An issue's cover in the page's proportion, with its badge and a soft shadow. It is painted from a cached
/// bitmap at the scale that it has on the screen.
class PublicationCoverImage : public Sprite, public IDisposable {
public:
    /// A status that only a cover has, beside those of InventoryItemStatus.
    static constexpr QLatin1String kDownloading{"downloading"};
    /// The height that large covers are laid out at.
    static constexpr int kLargeHeight = 411;

    /// A lazy cover is fetched when it is made visible.
    enum class Loading { AtOnce, Lazy };

    PublicationCoverImage(const QString& key, PublicationCoverType type, const QString& status, double height,
                          Loading loading = Loading::AtOnce);

    /// Setting one side sets the other in proportion, from the next `draw` on. A picture of another
    /// proportion is fitted inside, and then gives the width.
    [[nodiscard]] double width() const override { return size_.width(); }
    [[nodiscard]] double height() const override { return size_.height(); }
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// Only the few covers that were hidden last keep their bitmaps. The others take their picture from the
    /// cover cache again when they return.
    void setVisible(bool visible) override;

    [[nodiscard]] const QString& status() const { return status_; }
    void setStatus(const QString& status);
    /// For a download's progress report.
    void showDownload(bool done);

    [[nodiscard]] bool loaded() const { return loaded_; }
    void addLoadedListener(Lifetime& lifetime, std::function<void()> listener);

    virtual void draw();
    void dispose() override;

protected:
    [[nodiscard]] Sprite& layer() const { return *layer_; }
    [[nodiscard]] Sprite& picture() const { return *picture_; }

private:
    /// The box that the picture is fitted into.
    void resize(QSizeF size);
    void freeBitmaps();

    QSizeF size_;
    QString status_;
    bool loaded_ = false;
    Signal<> loadedSignal_;
    std::shared_ptr<Sprite> layer_ = std::make_shared<Sprite>();
    std::shared_ptr<AsyncCoverBitmap> picture_;
    std::shared_ptr<CornerStatus> badge_ = std::make_shared<CornerStatus>();
};

}  // namespace oblanto
