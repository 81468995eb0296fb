#pragma once

#include "screens/view/components/cover/publication_cover_image.h"

namespace oblanto {

/// A cover that can be marked for deletion: it is then dimmed, and carries the delete mark.
class DeletablePublicationCoverImage : public PublicationCoverImage {
public:
    DeletablePublicationCoverImage(const QString& key, PublicationCoverType type, const QString& status,
                                   double height, Loading loading = Loading::AtOnce);

    [[nodiscard]] bool selected() const { return mark_->visible(); }
    void setSelected(bool selected);

    void draw() override;

private:
    std::shared_ptr<SymbolSprite> mark_;
};

}  // namespace oblanto
