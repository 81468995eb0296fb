#include "core/model/inventory/inventory_item.h"
#include "platform/display/stage.h"
#include "screens/view/components/cover/publication_cover_image.h"
#include "support/device_test.h"
#include "support/pictures.h"

namespace oblanto {
namespace {

using CoverTest = DeviceTest;

TEST_F(CoverTest, APictureKeepsItsFitToTheBitThroughEveryDraw) {
    // A picture narrower than the page's proportion, at a height where fitting it to the width that an
    // earlier fit gave comes out one unit in the last place smaller.
    putFile(storageFile("cache/covers/issue-1_coverL.jpg"),
            encoded(plainImage({200, 283}, Qt::darkRed), "jpg"));
    const auto cover = Stage::current().addChild(std::make_shared<PublicationCoverImage>(
        "issue-1", PublicationCoverType::Large, InventoryItemStatus::DOWNLOADED, 106));
    bool loaded = false;
    cover->addLoadedListener(lifetime_, [&] { loaded = true; });
    ASSERT_TRUE(runUntil([&] { return loaded; }));

    const auto picture = std::dynamic_pointer_cast<Sprite>(cover->childAt(0))->childAt(0);
    const double fitted = picture->scaleX();
    EXPECT_DOUBLE_EQ(fitted, 106.0 / 283);
    for (int draw = 0; draw < 3; ++draw) {
        cover->draw();
        EXPECT_EQ(picture->scaleX(), fitted);
    }
}

}  // namespace
}  // namespace oblanto
