#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "toolkit/components/containers/builders.h"
#include "toolkit/components/layout_fixture.h"

namespace oblanto {
namespace {

using testing::ElementsAre;

using ContainerTest = LayoutTest;

TEST_F(ContainerTest, PlacesItsItemByTheSidesThatAreSet) {
    const std::vector<std::pair<LayoutDefinition, QRectF>> cases{
        {{}, {74, 39, 51, 21}},
        {{.left = 10, .top = 2_mm}, {10, 10, 51, 21}},
        {{.right = 10, .bottom = 0}, {139, 79, 51, 21}},
        {{.right = 190, .bottom = -7}, {0, 39, 51, 21}},
        {{10, 5, 30, 15}, {20, 10, 160, 80}},
    };
    for (const auto& [layout, expected] : cases) {
        const auto box = boxOf(block(51, 21), layout);
        box->setSize(200, 100);
        box->draw();

        EXPECT_EQ(box->item()->boundsInParent(), expected);
        EXPECT_EQ(box->bounds(), QRectF(0, 0, 200, 100));
    }
}

TEST_F(ContainerTest, GrowsToItsItemAtTheNextDrawAndNeverShrinks) {
    const auto first = block(100, 40);
    const auto box = boxOf(first, {.left = 5, .top = 7});
    box->draw();
    EXPECT_EQ(box->bounds().size(), QSizeF(105, 47));

    box->setItem(block(10, 80));
    EXPECT_TRUE(box->contains(*first));
    box->draw();

    EXPECT_FALSE(box->contains(*first));
    EXPECT_EQ(box->bounds().size(), QSizeF(105, 87));
}

TEST_F(ContainerTest, LimitsWaitForAnotherChangeAndDontCutTheItem) {
    const auto box = boxOf(block(500, 10));
    box->draw();
    box->setMinHeight(50);
    box->setMaxWidth(300);
    box->draw();
    EXPECT_EQ(box->height(), 10);

    box->setWidth(100_pct);
    EXPECT_EQ(box->width(), 768);
    box->draw();

    EXPECT_EQ(box->item()->position(), QPointF(0, 20));
    EXPECT_EQ(box->bounds().size(), QSizeF(500, 50));
}

TEST_F(ContainerTest, TheBackgroundCoversWhatPostRenderPaintedAtAnyScale) {
    const auto background = block(900, 900);
    const auto box = boxOf(block(100, 40), {}, background);
    box->postRender().add(lifetime_, [](Drawing& surface, DisplayObject&) {
        surface.fillRect({0, 0, 120, 10}, Qt::black);
    });
    box->setScale(0.5);
    box->draw();

    EXPECT_EQ(box->childAt(0), background);
    EXPECT_EQ(background->bounds(), QRectF(0, 0, 120, 40));
}

TEST_F(ContainerTest, DisposeReachesEveryLeaf) {
    struct Leaf : Sprite, IDisposable {
        void dispose() override { ++disposals; }
        int disposals = 0;
    };
    const auto leaf = std::make_shared<Leaf>();
    const auto box = boxOf(columnOf({block(1, 1), rowOf({block(1, 1), leaf})}));
    box->draw();
    box->dispose();

    EXPECT_EQ(leaf->disposals, 1);
    EXPECT_EQ(leaf.use_count(), 1);
}

using RowTest = LayoutTest;

TEST_F(RowTest, WithoutAHeightTakesThatOfItsFirstChild) {
    const DisplayObjects children{block(10, 30), block(20, 5), block(5, 50)};
    const auto row = rowOf(children);
    row->setWidth(500);
    row->draw();

    EXPECT_THAT(placesOf(children),
                ElementsAre(QRectF(0, 0, 10, 30), QRectF(10, 0, 20, 30), QRectF(30, 0, 5, 30)));
    EXPECT_EQ(row->bounds(), QRectF(0, 0, 35, 30));
}

TEST_F(RowTest, RepeatsItsMarginsFromTheFirstOnEveryPass) {
    const DisplayObjects children{block(10, 10), block(10, 10), block(10, 10), block(10, 99)};
    const auto row = rowOf(children);
    row->layouts().addValue({.left = 1, .top = 2, .right = 5}).addValue({.bottom = 3}).addValue({});
    for (const int height : {60, 40}) {
        row->setHeight(height);
        row->draw();
    }

    EXPECT_THAT(placesOf(children), ElementsAre(QRectF(1, 2, 10, 10), QRectF(16, 27, 10, 10),
                                                QRectF(26, 15, 10, 10), QRectF(37, 2, 10, 38)));
}

TEST_F(RowTest, WrapsIntoAGridWhoseGapsTakeTouches) {
    const auto children = blocks(3, 100, 50);
    const auto grid = stage().addChild(rowOf(children, LayoutDefinition::all(10)));
    grid->setWrapWidth(300);
    grid->draw();

    EXPECT_THAT(placesOf(children),
                ElementsAre(QRectF(10, 10, 100, 50), QRectF(130, 10, 100, 50), QRectF(10, 80, 100, 50)));
    EXPECT_EQ(grid->width(), 230);
    EXPECT_EQ(stage().touchTargetAt({120, 100}), grid);
}

TEST_F(RowTest, DrawsItselfOnItsSynchronizer) {
    const auto row =
        std::make_shared<HContainer>(blocks(2, 10, 10), 0, std::make_shared<RenderSynchronizer>());
    stage().addChild(row);
    runFrames();
    EXPECT_EQ(row->width(), 20);

    row->setItems(blocks(3, 10, 10));
    runFrames();
    EXPECT_EQ(row->width(), 30);
}

TEST_F(RowTest, WithoutAHeightMeasuresItsListGivenAgainFromTheFirstChildAlone) {
    const DisplayObjects children{block(10, 30), block(20, 20)};
    const auto row = rowOf(children);
    row->draw();
    EXPECT_EQ(children[1]->height(), 30);

    std::static_pointer_cast<PlaceHolder>(children[0])->setHeight(10);
    row->setItems(children);
    row->draw();

    EXPECT_THAT(placesOf(children), ElementsAre(QRectF(0, 0, 10, 10), QRectF(10, 0, 20, 10)));
}

TEST_F(RowTest, AChildThatReplacesTheListWhileDrawnLeavesThePassItsOwn) {
    struct Replacing : PlaceHolder {
        Replacing() : PlaceHolder(10, 10) {}
        void draw(bool force) override {
            PlaceHolder::draw(force);
            if (replace) {
                std::exchange(replace, nullptr)();
            }
        }
        std::function<void()> replace;
    };
    const auto replacing = std::make_shared<Replacing>();
    DisplayObjects first{replacing, block(10, 10), block(10, 10)};
    const auto row = rowOf(first);
    row->setHeight(10);
    replacing->replace = [&] { row->setItems(blocks(2, 20, 10)); };
    const std::weak_ptr<DisplayObject> last = first.back();
    first.clear();
    row->draw();

    ASSERT_FALSE(last.expired());
    EXPECT_EQ(last.lock()->position(), QPointF(20, 0));
    EXPECT_EQ(last.lock()->parent(), row->childAt(0).get());
}

using ColumnTest = LayoutTest;

TEST_F(ColumnTest, StacksItsChildrenWhateverHeightIsSet) {
    const DisplayObjects c{block(20, 10), block(20, 10), block(20, 10), block(400, 10)};
    const auto column =
        columnOf({{c[0], {5, 3, 15, 4}}, {c[1], {.right = 2}}, {c[2], {}}, {c[3], {.left = 8}}});
    column->setSize(300, 300);
    column->setMaxWidth(100);
    column->draw();

    EXPECT_THAT(placesOf(c), ElementsAre(QRectF(10, 3, 80, 10), QRectF(78, 17, 20, 10),
                                         QRectF(40, 27, 20, 10), QRectF(8, 37, 92, 10)));
    EXPECT_EQ(column->bounds(), QRectF(0, 0, 100, 47));
}

TEST_F(ColumnTest, WithoutAWidthTakesItsMinimumOrLeavesItsChildrenAlone) {
    for (const auto& [minimum, expected] : {std::pair{Length(kNoMinimum), 20}, std::pair{50_mm, 259}}) {
        const auto children = blocks(1, 20, 10);
        const auto column = columnOf(children);
        column->setMinWidth(minimum);
        column->draw();
        EXPECT_EQ(children[0]->width(), expected);

        column->setItems(children);
        EXPECT_FALSE(column->pending().invalidated());
    }
}

TEST_F(ColumnTest, KeepsItsAlignmentWhenOnlyTheHeightAroundItChanges) {
    const auto button = block(20, 10);
    const auto screen = boxOf(columnOf({button}, {.right = 0}), LayoutDefinition::all(0));
    for (const int height : {500, 400}) {
        screen->setSize(300, height);
        screen->draw();
        EXPECT_EQ(button->x(), 280);
    }
}

using ListTest = LayoutTest;

TEST_F(ListTest, KeepsOnTheStageTheChildrenWithWhichItsNewListBegins) {
    using Builder = std::shared_ptr<ListContainer> (*)(DisplayObjects);
    const Builder row = [](DisplayObjects items) -> std::shared_ptr<ListContainer> { return rowOf(items); };
    const Builder column = [](DisplayObjects items) -> std::shared_ptr<ListContainer> {
        return columnOf(items);
    };
    for (const Builder make : {row, column}) {
        const auto children = blocks(4, 10, 10);
        std::vector<int> arrivals(children.size());
        std::vector<int> departures(children.size());
        for (std::size_t i = 0; i < children.size(); ++i) {
            children[i]->addedToStage().add(lifetime_, [&, i] { ++arrivals[i]; });
            children[i]->removedFromStage().add(lifetime_, [&, i] { ++departures[i]; });
        }
        const auto list = stage().addChild(make({children[0], children[1], children[2]}));
        // As a screen's layout does, so that a row has a height on every pass.
        const auto layOut = [&list](const DisplayObjects& items) {
            list->setItems(items);
            list->setHeight(10);
            list->draw();
        };
        layOut({children[0], children[1], children[2]});
        layOut({children[0], children[1], children[2]});
        layOut({children[0], children[1], children[3]});

        EXPECT_THAT(arrivals, ElementsAre(1, 1, 1, 1));
        EXPECT_THAT(departures, ElementsAre(0, 0, 1, 0));
        EXPECT_EQ(children[3]->parent(), children[0]->parent());
        EXPECT_EQ(children[3]->boundsIn(*list), children[2]->boundsInParent());
        list->removeFromParent();
    }
}

}  // namespace
}  // namespace oblanto
