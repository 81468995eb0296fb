/*
 * Adds the delete mark to the layer that holds the picture and the badge. The mark's visibility is
 * itself the selected state, so no separate flag can disagree with it.
 */
#include "screens/view/components/cover/deletable_publication_cover_image.h"

#include "toolkit/graphics/symbols.h"

namespace oblanto {
namespace {

constexpr double kSelectedAlpha = 0.6;

}  // namespace

DeletablePublicationCoverImage::DeletablePublicationCoverImage(const QString& key, PublicationCoverType type,
                                                               const QString& status, double height,
                                                               Loading loading)
    : PublicationCoverImage(key, type, status, height, loading),
      mark_(layer().addChild(std::make_shared<SymbolSprite>(symbols::DeleteSymbol))) {
    mark_->setPosition({PublicationCoverImage::width() / 2, height / 2});
    setSelected(false);
}

void DeletablePublicationCoverImage::setSelected(bool selected) {
    // Only the picture is dimmed; the mark above it keeps its full strength.
    picture().setColorTransform({.alphaMultiplier = selected ? kSelectedAlpha : 1});
    mark_->setVisible(selected);
}

void DeletablePublicationCoverImage::draw() {
    // The base class fits the picture first, so the centre is taken from its final bounds.
    PublicationCoverImage::draw();
    if (loaded()) {
        mark_->setPosition(picture().boundsInParent().center());
    }
}

}  // namespace oblanto
