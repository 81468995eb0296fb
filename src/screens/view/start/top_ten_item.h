#pragma once

#include <memory>

#include "core/model/inventory/inventory_item.h"
#include "screens/view/components/cover/publication_cover_image.h"
#include "screens/view/components/download_link.h"
#include "toolkit/components/label.h"
#include "toolkit/components/render/i_drawable.h"

namespace oblanto {

/// One issue in the start screen's strip: its caption over its large cover. A tap opens it.
class TopTenItem : public Sprite, public IDrawable, public IDisposable {
public:
    /// The cell takes twice its natural size if `givenHeight` allows, and else at most its natural size.
    TopTenItem(const InventoryItem& item, PublicationCoverType type, double givenHeight,
               std::shared_ptr<Signal<>> refresh,
               std::shared_ptr<RequestPublicationSignal> requestPublicationSignal);

    void setWidth(double /*width*/) override {}
    void setHeight(double /*height*/) override {}

    /// Lays the cell out, the first time only.
    void draw(bool force = false) override;
    void dispose() override;

private:
    double givenHeight_;
    bool drawn_ = false;
    std::shared_ptr<DownloadLink> link_;
    std::shared_ptr<Sprite> content_ = std::make_shared<Sprite>();
    std::shared_ptr<HtmlLabel> caption_;
    std::shared_ptr<PublicationCoverImage> cover_;
};

}  // namespace oblanto
