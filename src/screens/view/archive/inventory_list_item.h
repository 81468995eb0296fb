#pragma once

#include <memory>

#include "core/model/inventory/inventory_item.h"
#include "platform/tween/tween.h"
#include "screens/view/components/cover/deletable_publication_cover_image.h"
#include "screens/view/components/download_link.h"
#include "screens/view/components/load_bar.h"
#include "toolkit/components/label.h"
#include "toolkit/components/render/i_drawable.h"

namespace oblanto {

/// One issue in the archive's grid: its cover over a load bar and a caption. A tap opens it, or in delete
/// mode marks it. It starts hidden, and fetches its cover when it is first shown.
class InventoryListItem : public Sprite, public IDrawable {
public:
    InventoryListItem(std::shared_ptr<InventoryItem> model, PublicationCoverType type, double coverHeight,
                      std::shared_ptr<Signal<>> refresh,
                      std::shared_ptr<RequestPublicationSignal> requestPublicationSignal);

    [[nodiscard]] const InventoryItem& model() const { return *model_; }

    /// The size doesn't depend on the cover's picture, which keeps the grid's columns straight.
    [[nodiscard]] double width() const override { return size_.width(); }
    [[nodiscard]] double height() const override { return size_.height(); }
    void setWidth(double /*width*/) override {}
    void setHeight(double /*height*/) override {}

    /// Fades in each time that it appears.
    void setVisible(bool visible) override;

    /// The mark for deletion, which is kept in the model.
    [[nodiscard]] bool selected() const { return model_->selected; }
    void setSelected(bool selected);
    void toggleSelect() { setSelected(!selected()); }

    [[nodiscard]] const QString& status() const { return cover_->status(); }
    void setStatus(const QString& status);
    void setProgress(double fraction) { bar_->setProgress(fraction); }

    void draw(bool force = false) override;

private:
    void onTap();

    std::shared_ptr<InventoryItem> model_;
    std::shared_ptr<DownloadLink> link_;
    std::shared_ptr<HtmlLabel> caption_;
    std::shared_ptr<DeletablePublicationCoverImage> cover_;
    std::shared_ptr<LoadBar> bar_ = std::make_shared<LoadBar>();
    QSizeF size_;
    std::shared_ptr<Tween> fadeIn_;
};

}  // namespace oblanto
