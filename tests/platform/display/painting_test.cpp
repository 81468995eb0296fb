/*
 * Builds small scenes on the one current stage and checks what they paint, by reading single
 * pixels or by comparing two pictures of the same scene. The quick picture comes from frame() or
 * screenshot(), which repaint what was damaged; the reference is painted whole through
 * stage.paint() or a Renderer, or with plain QPainter calls. Blocks and bitmaps that count their
 * paintings show what was skipped or taken from a cache. Their counters live in the test and are
 * read before a reference pass, which could raise them. Tests that loop over cases take their
 * objects off the shared stage again, so that one case does not show in the next.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include "platform/display/bitmap.h"
#include "platform/display/geometry.h"
#include "platform/display/occlusion.h"
#include "platform/display/rasterize.h"
#include "platform/display/renderer.h"
#include "platform/display/stage.h"
#include "platform/display/symbol.h"
#include "support/allocations.h"
#include "support/box.h"
#include "support/device_test.h"
#include "support/pictures.h"

namespace oblanto {
namespace {

// Alpha is the top byte, and QImage::pixel() gives it as ff for an image without alpha, so the
// expected colours are written with it.
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kBlue = 0xff0000ff;

// A red square that counts how often its own content is painted. It keeps a reference, so the
// test's counter must outlive the block.
class CountingBlock : public Sprite {
public:
    explicit CountingBlock(int& paints) : paints_(paints) { drawing().fillRect({0, 0, 50, 50}, Qt::red); }

protected:
    void paintOwn(QPainter& painter) const override {
        // Allowed in a const method, since the reference is what becomes const there and not the
        // int behind it.
        ++paints_;
        Sprite::paintOwn(painter);
    }

private:
    int& paints_;
};

/// What the paintings of a bitmap may touch: how many of them reach any of its pixels, and how many pixels.
struct Traces {
    int draws = 0;
    qint64 pixels = 0;
};

// A bitmap that is snapped to whole pixels and notes which of them each painting can reach, before
// it paints as usual. The Traces must outlive it.
class TracedBitmap : public Bitmap {
public:
    TracedBitmap(QImage image, Traces& traces)
        : Bitmap(std::move(image), PixelSnapping::Always), traces_(traces) {}

protected:
    void paintOwn(QPainter& painter) const override {
        // The snapped placement, not the plain transform, says where the picture lands, so the
        // measured rect is the one really covered.
        const QRect shown = ownPlacement(painter.transform()).mapRect(QRectF(image().rect())).toAlignedRect();
        // The painter gives its clip in the object's own coordinates, so it is mapped to device
        // pixels before the two rects are compared. A clip of several rects counts as its bounding
        // rect.
        const QRect clip = painter.transform().mapRect(painter.clipBoundingRect()).toAlignedRect();
        // A painting whose clip misses the picture is not counted, so draws tells how many reached
        // at least one pixel.
        if (const QRect touched = shown & clip; !touched.isEmpty()) {
            ++traces_.draws;
            traces_.pixels += areaOf(touched.size());
        }
        Bitmap::paintOwn(painter);
    }

private:
    Traces& traces_;
};

/// A page whose every pixel differs from its neighbours, so that any other way of shrinking it shows.
QImage finePrint() {
    // Red steps by 37 from column to column, green by 91 from row to row, and blue flips between 0
    // and 255 like a chessboard. Thus (1, 0) is (37, 0, 255) and (1, 1) is (37, 91, 0); at x = 7
    // red wraps from 259 to 3.
    QImage print(607, 768, QImage::Format_RGB32);
    for (int y = 0; y < print.height(); ++y) {
        for (int x = 0; x < print.width(); ++x) {
            print.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x ^ y) % 2 * 255));
        }
    }
    return print;
}

class PaintingTest : public DeviceTest {
protected:
    // Members are initialised before this body runs, so the stage declared further down can be
    // used here. Tests that need more room set their own size.
    PaintingTest() { stage.setSize({200, 200}); }

    // Asks for the frame anew at each call, so changes made since the last call show without
    // running the frame loop.
    QRgb pixel(int x, int y) { return stage.frame().pixel(x, y); }

    Stage& stage = Stage::current();
};

TEST_F(PaintingTest, OrderAlphaTintClipsAndMasksShow) {
    const auto group = stage.addChild(blockAt({0, 0, 100, 100}));
    const auto top = group->addChild(blockAt({50, 0, 100, 100}, Qt::blue));
    EXPECT_THAT(pixel(60, 10), IsColor(kBlue));

    group->setAlpha(0.5);
    top->setColorTransform({.blueMultiplier = 0, .alphaMultiplier = 0.5});
    // Column 120 is past the red block, which ends at 100, so the blue one lies on white. Without
    // its blue it is black, at 0.5 * 0.5 = 0.25: 255 * 0.75 is 191, or bf.
    EXPECT_THAT(pixel(120, 10), IsColor(0xffbfbfbf));

    group->setAlpha(1);
    // The scroll rect is 30 wide, so column 29 is the last that shows.
    group->setScrollRect(QRectF(0, 0, 30, 30));
    EXPECT_THAT(pixel(29, 29), IsColor(kRed));
    EXPECT_THAT(pixel(30, 29), IsColor(kWhite));

    // The mask covers rows 10 to 19, so row 25 is cut away. Moved to y = 20 it covers rows 20 to
    // 29 and lets red through, while its own green does not show. Column 50 stays white because
    // the scroll rect still holds.
    const auto mask = stage.addChild(blockAt({10, 10, 100, 10}, Qt::green));
    group->setMask(mask);
    EXPECT_THAT(pixel(15, 25), IsColor(kWhite));
    mask->setY(20);
    EXPECT_THAT(pixel(15, 25), IsColor(kRed));
    EXPECT_THAT(pixel(50, 25), IsColor(kWhite));
}

TEST_F(PaintingTest, AnOpaquePictureFillsAllOfAMaskThatIsNoRectangle) {
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(25.3, 27.7, 131.1, 97.9));
    // The mask gets no parent, so it is read in stage coordinates and does not follow the holder
    // to (20, 20). The picture covers 20 to 170 both ways and the ellipse lies wholly inside that,
    // so the mask alone shapes the result.
    const auto holder = stage.addChild(std::make_shared<Sprite>());
    holder->addChild(std::make_shared<Bitmap>(plainImage({150, 150}, Qt::blue)));
    holder->setPosition({20, 20});
    const auto mask = std::make_shared<Sprite>();
    mask->drawing().fillPath(ellipse, Qt::black);
    holder->setMask(mask);

    // The same picture made with a plain clip path. It is compared exactly, so the soft edge
    // pixels must match too.
    QImage expected(stage.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setRenderHints(QPainter::Antialiasing);
    painter.setClipPath(ellipse);
    // The clip is smooth; the picture is copied, not drawn smoothly.
    painter.setRenderHints(QPainter::Antialiasing, false);
    painter.fillRect(expected.rect(), Qt::blue);
    painter.end();
    EXPECT_EQ(stage.frame(), expected);
}

TEST_F(PaintingTest, FiltersSpreadBeyondTheObjectWhateverItsScale) {
    const auto block = stage.addChild(blockAt({50, 50, 10, 10}, Qt::blue));
    // The block now covers 50 to 150, while filter distances stay in stage pixels. A distance of
    // 10 puts the shadow's right edge at 160, not at 250: column 159 is half black on white and
    // 161 is untouched.
    block->setScale(10);

    block->setFilters({DropShadowFilter{.distance = 10, .angle = 0, .alpha = 0.5, .blurX = 0, .blurY = 0}});
    EXPECT_THAT(pixel(149, 100), IsColor(kBlue));
    EXPECT_THAT(pixel(159, 100), IsColor(0xff808080));
    EXPECT_THAT(pixel(161, 100), IsColor(kWhite));

    block->setFilters({GlowFilter{.color = Qt::red, .blurX = 40, .blurY = 40}});
    EXPECT_THAT(pixel(51, 100), IsColor(kBlue));
    // Ten pixels outside the edge the red glow is about half strong, so green is about halfway
    // down from 255. Column 12, which is 38 pixels outside, is out of its reach.
    EXPECT_NEAR(qGreen(pixel(40, 100)), 128, 25);
    EXPECT_THAT(pixel(12, 100), IsColor(kWhite));

    block->setFilters({BlurFilter{10, 10}});
    EXPECT_THAT(pixel(100, 100), IsColor(kBlue));
    // On the edge itself the blur mixes blue and white about evenly. The tolerance leaves room for
    // the exact shape of the blur.
    EXPECT_NEAR(qRed(pixel(50, 100)), 120, 25);
    // The spread of a filter does not count towards the size of the object.
    EXPECT_EQ(block->width(), 100);
}

TEST_F(PaintingTest, AScale9GridKeepsTheBorderAndLeavesNoSeams) {
    // The half pixel offset puts the joins of the grid between pixels, where a seam would show.
    const auto box = stage.addChild(blockAt({0.5, 0, 30, 30}));
    box->drawing().fillRect({10, 10, 10, 10}, Qt::blue);
    box->setScale9Grid(QRectF(10, 10, 10, 10));
    box->setWidth(157);
    box->setHeight(100);
    // Stretched to 157, the box keeps borders of 10 and widens its middle from 10 to 137. The
    // joins at 10.5 and 147.5 snap to 11 and 148, and 148 - 11 is 137. A blended pixel at either
    // join fails the match.
    for (int x = 1; x < 158; ++x) {
        ASSERT_THAT(pixel(x, 50), IsColor(x < 11 || x >= 148 ? kRed : kBlue)) << x;
    }
}

TEST_F(PaintingTest, FinePrintShrinksToItsMeanAtEverySizeOfAPinch) {
    // Black and white columns in turn, whose mean is 127.5. Picking single source pixels instead
    // of averaging them would give black, white or broad bands.
    QImage stripes = plainImage({600, 600}, Qt::white);
    QPainter painter(&stripes);
    for (int x = 0; x < 600; x += 2) {
        painter.fillRect(x, 0, 1, 600, Qt::black);
    }
    painter.end();
    const auto page = stage.addChild(std::make_shared<Bitmap>(stripes));
    // The scales go down and then up again, as in a pinch. At 0.07 the page is still 42 pixels
    // wide, so columns 2 to 39 lie inside it at each of them.
    for (const double scale : {0.23, 0.21, 0.07, 0.19}) {
        page->setScale(scale);
        for (int x = 2; x < 40; ++x) {
            ASSERT_NEAR(qRed(pixel(x, 10)), 128, 40) << scale;
        }
    }
}

TEST_F(PaintingTest, OnlyWhatChangedAndIsInViewIsPainted) {
    int paints = 0;
    const auto list = stage.addChild(std::make_shared<Sprite>());
    for (int row = 0; row < 1000; ++row) {
        list->addChild(std::make_shared<CountingBlock>(paints))->setY(row * 60);
    }
    // Lets the first changes settle before damage is collected, so that the region holds only what
    // later steps cause.
    advance(1s);
    QRegion damage;
    stage.damaged().add(lifetime_, [&](const QRegion& region) { damage += region; });
    EXPECT_THAT(pixel(1, 1), IsColor(kRed));
    // Rows are 60 apart and 50 tall, so in a view of 200 only those at 0, 60, 120 and 180 show.
    // The exchange also sets the count back for the next step.
    EXPECT_EQ(std::exchange(paints, 0), 4);

    // Row 500 lies at y = 30000, far below the view, so changing it must damage nothing.
    list->childAt(500)->setAlpha(0.5);
    advance(1s);
    EXPECT_TRUE(damage.isEmpty());

    list->childAt(1)->setVisible(false);
    advance(1s);
    // Row 1 covers 50 by 50 from (0, 60). The damage adds a pixel on each side, but the stage ends
    // at the left: 51 columns and rows 59 to 110.
    EXPECT_EQ(damage, QRegion(0, 59, 51, 52));
    EXPECT_THAT(pixel(1, 70), IsColor(kWhite));
    // The rows beside the hidden one end at 50 and begin at 120, outside the damage, so filling
    // the gap paints no block.
    EXPECT_EQ(paints, 0);
    EXPECT_TRUE(FrameLoop::current().idle());
}

TEST_F(PaintingTest, NothingIsPaintedBeneathAnOpaquePictureAndAllElseShowsThrough) {
    const auto opaqueSymbol = [] { return std::make_shared<SymbolSprite>(Symbol{"app_background_graphic"}); };
    const auto veil = [] { return std::make_shared<SymbolSprite>(Symbol{"modal_overlay_graphic"}); };
    // Opaque at most sizes, but not where the edge between its halves falls inside a pixel.
    const auto halves = [] { return std::make_shared<SymbolSprite>(Symbol{"abutting_halves"}); };
    // Both formats hold the same opaque blue. The one with an alpha channel is still expected to
    // hide nothing, so the format decides and not the pixels.
    const auto picture = [](QImage::Format format) {
        return std::make_shared<Bitmap>(plainImage({100, 100}, Qt::blue).convertToFormat(format));
    };
    const auto opaque = [&] { return picture(QImage::Format_RGB32); };
    const auto translucent = [&] { return picture(QImage::Format_ARGB32_Premultiplied); };
    // Each case has a name, a maker for the cover, a change made once the cover is in place, and
    // whether the cover then hides the block beneath. At 220 wide from x = -10 the halves meet at
    // 100, on the grid; at 219 they meet at 99.5, and moved to -9.7 at 100.3.
    const std::vector<std::tuple<const char*, std::function<std::shared_ptr<DisplayObject>()>,
                                 std::function<void(DisplayObject&)>, bool>>
        cases{{"an opaque picture", opaque, [](DisplayObject&) {}, true},
              {"moved by a fraction", opaque, [](DisplayObject& cover) { cover.setX(-7.4); }, true},
              {"scaled", opaque, [](DisplayObject& cover) { cover.setScaleX(2.37); }, true},
              {"an opaque symbol", opaqueSymbol, [](DisplayObject&) {}, true},
              {"a symbol whose halves meet in a pixel", halves,
               [](DisplayObject& cover) { cover.setWidth(219); }, false},
              {"a symbol painted as vectors", halves,
               [&](DisplayObject& cover) {
                   stage.setQuality(StageQuality::Best);
                   cover.setX(-9.7);
               },
               false},
              {"with alpha", translucent, [](DisplayObject&) {}, false},
              {"a veil", veil, [](DisplayObject&) {}, false},
              {"faded", opaque, [](DisplayObject& cover) { cover.setAlpha(0.99); }, false},
              {"turned", opaque, [](DisplayObject& cover) { cover.setRotation(1); }, false},
              {"blurred", opaque,
               [](DisplayObject& cover) {
                   cover.setFilter(BlurFilter{2, 2});
               },
               false}};
    for (const auto& [name, make, change, hides] : cases) {
        int paints = 0;
        const auto beneath = stage.addChild(std::make_shared<CountingBlock>(paints));
        // Four times 50 fills the stage, so the block would be painted if any part of it showed
        // through.
        beneath->setScale(4);
        auto cover = make();
        // Covers the stage with ten pixels to spare on each side, so a small move such as the one
        // to -7.4 leaves no gap.
        cover->setPosition({-10, -10});
        cover->setWidth(220);
        cover->setHeight(220);
        // Comes after the placing, because some changes replace the position or the width set
        // above.
        change(*cover);
        stage.addChild(cover);
        const QImage patched = stage.screenshot();
        // The block counts as hidden only if it was not painted at all. This is read before the
        // second painting below, which could add to the count.
        EXPECT_EQ(paints == 0, hides) << name;
        QImage whole(stage.size(), QImage::Format_RGB32);
        whole.fill(Qt::white);
        QPainter painter(&whole);
        Renderer(painter, whole.rect(), whole.rect(), stage.quality()).paint(stage, {});
        // The corners and the two pixels on either side of the middle, where the halves of a
        // symbol meet.
        for (const QPoint point : {QPoint(0, 0), QPoint(99, 100), QPoint(100, 100), QPoint(199, 199)}) {
            EXPECT_LE(distanceBetween(patched.pixel(point), whole.pixel(point)), 3) << name;
        }
        // The checks above do not end the test when they fail, so the objects and the quality set
        // by one case are always cleared for the next.
        stage.removeChildren();
        stage.setQuality(StageQuality::High);
    }
}

TEST_F(PaintingTest, APictureShowsItsOwnPixelsAndUnderAClipOfSeveralRectsInThoseRectsAlone) {
    QImage colours(120, 90, QImage::Format_RGB32);
    QLinearGradient gradient(0, 0, colours.width(), colours.height());
    gradient.setStops({{0, Qt::darkCyan}, {1, Qt::yellow}});
    // The temporary painter ends with the statement, so the image is finished before the bitmap
    // takes it.
    QPainter(&colours).fillRect(colours.rect(), gradient);
    stage.addChild(std::make_shared<Bitmap>(colours))->setPosition({30, 20});
    // The Renderer leaves the ground as it finds it. On red, pixels that it did not touch can be
    // told from painted ones, which the stage's white would not allow as clearly.
    const auto painted = [&](const QRegion& clip) {
        QImage target(stage.size(), QImage::Format_RGB32);
        target.fill(Qt::red);
        QPainter painter(&target);
        painter.setClipRegion(clip);
        Renderer(painter, target.rect(), target.rect(), stage.quality()).paint(stage, {});
        return target;
    };
    const QImage whole = painted(QRect(QPoint(), stage.size()));
    QImage drawn(stage.size(), QImage::Format_RGB32);
    drawn.fill(Qt::red);
    QPainter(&drawn).drawImage(30, 20, colours);
    // Shown at its own size on whole pixels, the picture must come out exactly as drawImage copies
    // it.
    EXPECT_EQ(whole, drawn);
    // Three separate rects, the last two crossing, which lie partly on the picture and partly
    // beside it. Their bounding rect is far larger than they are, so painting in that instead
    // would leave wrong pixels.
    const QRegion clip = QRegion(25, 10, 40, 50) + QRegion(90, 60, 30, 80) + QRegion(0, 100, 200, 3);
    const QImage part = painted(clip);
    int wrong = 0;
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            // Adds one for each pixel that is neither the full picture's inside the clip nor still
            // red outside it.
            wrong += part.pixel(x, y) != (clip.contains(QPoint(x, y)) ? whole.pixel(x, y) : kRed);
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(PaintingTest, PagesOnAGroundAreEachPaintedOnceAndOnlyWhereTheyShow) {
    // Two enlarged pages a fraction of a pixel off the grid, with the ground showing between and around
    // them, in a window that is off the grid too.
    const auto ground = stage.addChild(std::make_shared<SymbolSprite>(Symbol{"app_background_graphic"}));
    ground->setWidth(200);
    ground->setHeight(200);
    const auto window = stage.addChild(std::make_shared<Sprite>());
    window->setScrollRect(QRectF(0, 0, 200, 200));
    window->setX(0.4);
    QImage print(40, 80, QImage::Format_RGB32);
    QLinearGradient gradient(0, 0, print.width(), print.height());
    gradient.setStops({{0, Qt::darkCyan}, {1, Qt::yellow}});
    QPainter(&print).fillRect(print.rect(), gradient);
    Traces left;
    Traces right;
    // With the window at 0.4 the pages begin at -19.9 and 70.7 and are 80 wide when doubled.
    // Snapped, they span -20 to 60 and 71 to 151; the stage cuts the first to 60 columns, and both
    // are 160 tall.
    for (const auto& [page, x] : {std::pair(std::make_shared<TracedBitmap>(print, left), -20.3),
                                  std::pair(std::make_shared<TracedBitmap>(print, right), 70.3)}) {
        window->addChild(page)->setPosition({x, 20});
        page->setScale(2);
    }

    // The traces are checked before the Renderer paints the scene a second time, since that pass
    // would be traced as well.
    const QImage patched = stage.screenshot();
    // Snapped, the left page covers the columns from 0 to 60 and the right one those from 71 to 151.
    EXPECT_EQ(left.draws, 1);
    EXPECT_EQ(left.pixels, 60 * 160);
    EXPECT_EQ(right.draws, 1);
    EXPECT_EQ(right.pixels, 80 * 160);
    QImage whole(stage.size(), QImage::Format_RGB32);
    whole.fill(Qt::white);
    QPainter painter(&whole);
    Renderer(painter, whole.rect(), whole.rect(), stage.quality()).paint(stage, {});
    // No tolerance: painting the ground and the pages in separate parts must leave no trace at
    // their edges.
    EXPECT_EQ(patched, whole);
}

TEST_F(PaintingTest, AFilteredObjectIsPaintedAgainOnlyWhenItsContentChanges) {
    int paints = 0;
    const auto dialog = stage.addChild(std::make_shared<Sprite>());
    const auto content = dialog->addChild(std::make_shared<CountingBlock>(paints));
    // Filter, position and alpha change together, and reading a pixel paints each state. Column 30
    // lies inside the block at x = 2, 5 and 10 alike. One painting of the content must serve all
    // three.
    for (const double blur : {2, 5, 10}) {
        dialog->setFilter(BlurFilter{blur, blur});
        dialog->setX(blur);
        dialog->setAlpha(blur / 10);
        EXPECT_NE(pixel(30, 25), kWhite);
    }
    EXPECT_EQ(paints, 1);

    // A change of the content itself must drop the kept picture. The block now starts at 10, so
    // column 35 is its middle, 25 pixels from the edges that the blur softens.
    content->drawing().fillRect({0, 0, 50, 50}, Qt::blue);
    EXPECT_THAT(pixel(35, 25), IsColor(kBlue));
}

TEST_F(PaintingTest, ContentWhoseFiltersWentIsKeptForTheNextOnesWhileSmall) {
    // Such as the screen beneath one dialog after another: small, or reduced for its blur, it is not painted
    // again for the next.
    stage.setSize({700, 700});
    const struct {
        const char* name;
        Filter filter;
        int side;
        bool kept;
    } cases[]{{"small, blurred", BlurFilter{.blurX = 10, .blurY = 10}, 300, true},
              {"large, blurred and so reduced", BlurFilter{.blurX = 10, .blurY = 10}, 600, true},
              {"small, glowing", GlowFilter{}, 300, true},
              {"large, glowing", GlowFilter{}, 600, false}};
    for (const auto& [name, filter, side, kept] : cases) {
        SCOPED_TRACE(name);
        int paints = 0;
        const auto screen = stage.addChild(std::make_shared<Sprite>());
        screen->addChild(std::make_shared<CountedBitmap>(plainImage({side, side}, Qt::blue), paints));
        screen->setFilters({filter});
        // Painted with the filter, then without it, then with it again. The count is set back just
        // before the last step, as the unfiltered frame may paint the content itself.
        std::ignore = stage.frame();
        screen->setFilters({});
        std::ignore = stage.frame();
        paints = 0;
        screen->setFilters({filter});
        std::ignore = stage.frame();
        // Zero means that the picture kept from the first filter was used again, one that it was
        // gone and the content was painted anew.
        EXPECT_EQ(paints, kept ? 0 : 1);
        screen->removeFromParent();
    }
}

TEST_F(PaintingTest, AnAdoptedLayerIsPaintedWhileItFitsTheWayTheObjectIsShown) {
    const Filters shadow{DropShadowFilter{.distance = 6, .alpha = 0.5, .blurX = 4, .blurY = 4}};
    const QImage picture = plainImage({40, 40}, Qt::blue);
    int paints = 0;
    const auto holder = stage.addChild(std::make_shared<Sprite>());
    holder->addChild(std::make_shared<CountedBitmap>(picture, paints));
    holder->setFilters(shadow);
    holder->setPosition({20, 20});
    // The layer a holder at the given scale would make for itself, with the same picture and
    // filters, so that the scale alone decides whether it fits.
    const auto madeFor = [&](double scale) {
        return Bitmap::layerOf(picture, QTransform::fromScale(scale, scale), {}, shadow);
    };

    holder->adoptLayer(madeFor(1));
    EXPECT_THAT(pixel(40, 40), IsColor(kBlue));
    EXPECT_EQ(paints, 0);
    // The layer was made for scale 1 and no longer fits, so the content is painted. The holder now
    // reaches from 20 to 80, and column 70 shows the picture only at the new size.
    holder->setScale(1.5);
    EXPECT_THAT(pixel(70, 40), IsColor(kBlue));
    EXPECT_EQ(paints, 1);
    holder->setScale(2);
    // A layer for the wrong scale is passed over and the content is painted once more. The one
    // made for 2 is then used, which leaves the count at 2.
    holder->adoptLayer(madeFor(1));
    EXPECT_THAT(pixel(90, 40), IsColor(kBlue));
    EXPECT_EQ(paints, 2);
    holder->adoptLayer(madeFor(2));
    EXPECT_THAT(pixel(90, 40), IsColor(kBlue));
    EXPECT_EQ(paints, 2);
}

TEST_F(PaintingTest, ALayerIsAdoptedOnlyByAnObjectThatShowsJustItsPicture) {
    const QImage picture = plainImage({40, 40}, Qt::blue);
    // Each change is made after the filters are set and before the layer is offered, so a refusal
    // is due to that change. The copied image has equal pixels but is a different image, and that
    // is enough to refuse.
    const std::vector<std::pair<const char*, std::function<void(Sprite&, Bitmap&)>>> differences{
        {"as it is", [](Sprite&, Bitmap&) {}},
        {"tinted", [](Sprite& holder, Bitmap&) { holder.setColorTransform({.redMultiplier = 0.5}); }},
        {"with a drawing",
         [](Sprite& holder, Bitmap&) {
             holder.drawing().fillRect({0, 0, 5, 5}, Qt::red);
         }},
        {"with another child", [](Sprite& holder, Bitmap&) { holder.addChild(std::make_shared<Sprite>()); }},
        {"never snapped", [](Sprite&, Bitmap& bitmap) { bitmap.setPixelSnapping(PixelSnapping::Never); }},
        {"not smoothed", [](Sprite&, Bitmap& bitmap) { bitmap.setSmoothing(false); }},
        {"tinted inside", [](Sprite&, Bitmap& bitmap) { bitmap.setColorTransform({.blueMultiplier = 0.5}); }},
        {"of another picture", [&](Sprite&, Bitmap& bitmap) { bitmap.setImage(picture.copy()); }},
    };
    for (const auto& [name, difference] : differences) {
        SCOPED_TRACE(name);
        int paints = 0;
        const auto holder = stage.addChild(std::make_shared<Sprite>());
        const auto bitmap = holder->addChild(std::make_shared<CountedBitmap>(picture, paints));
        holder->setFilters({GlowFilter{}});
        difference(*holder, *bitmap);
        // Takes the filters from the holder itself, so they match in every case.
        holder->adoptLayer(Bitmap::layerOf(picture, {}, {}, holder->filters()));
        std::ignore = stage.frame();
        // An adopted layer is painted in place of the bitmap, which leaves the count at zero. The
        // names are compared as text, since the literals may have different addresses.
        EXPECT_EQ(paints, std::string_view(name) == "as it is" ? 0 : 1);
        holder->removeFromParent();
    }
}

TEST_F(PaintingTest, APictureThatStopsChangingSizeIsPaintedAgainAsItIsAtRestInOneFrame) {
    stage.setSize({400, 400});
    const QImage print = finePrint();
    // Makes a maker, so that each page is created only when its turn comes. The change is captured
    // by value, because the function passed in is gone by then; the print is shared by reference.
    const auto bitmap = [&](const std::function<void(Bitmap&)>& change) {
        return [&, change]() -> std::shared_ptr<DisplayObject> {
            auto page = std::make_shared<Bitmap>(print);
            change(*page);
            return page;
        };
    };
    const std::vector<std::pair<const char*, std::function<std::shared_ptr<DisplayObject>()>>> pages{
        {"a bitmap", bitmap([](Bitmap&) {})},
        {"cached as a bitmap", bitmap([](Bitmap& page) { page.setCacheAsBitmap(true); })},
        {"filtered", bitmap([](Bitmap& page) { page.setFilters({DropShadowFilter{.distance = 9}}); })},
        {"in a filtered sprite",
         [&] {
             auto cover = std::make_shared<Sprite>();
             cover->addChild(std::make_shared<Bitmap>(print));
             cover->setFilters({GlowFilter{}});
             return cover;
         }},
        {"a fill of a filtered sprite", [&] {
             auto fill = std::make_shared<Sprite>();
             fill->drawing().fillBitmap(QRectF(print.rect()), print);
             fill->setFilters({GlowFilter{}});
             return fill;
         }}};
    // Painted as a window paints: at the end of each frame, what it damaged.
    stage.damaged().add(lifetime_, [&](const QRegion&) { std::ignore = stage.frame(); });
    // Paints the whole stage with nothing left in the page's caches, to show that the picture on
    // screen does not depend on what was painted before. The image is not filled first, so
    // stage.paint() has to set every pixel.
    const auto paintedAfresh = [&](DisplayObject& page) {
        page.freeCachedBitmaps();
        QImage whole(stage.size(), QImage::Format_RGB32);
        QPainter painter(&whole);
        stage.paint(painter, whole.rect());
        return whole;
    };
    for (const auto& [name, make] : pages) {
        SCOPED_TRACE(name);
        const auto page = stage.addChild(make());
        // Shown at one size first, so that the next scale is a change of size and not a first
        // painting.
        page->setScale(0.45);
        runFrames();

        // A frame of a pinch, painted twice, as into a window and a screenshot.
        page->setScale(0.4);
        runFrames();
        const QImage pinched = stage.screenshot();
        EXPECT_EQ(largestDifference(paintedAfresh(*page), pinched), 0);

        // Then nobody asks for frames: the one that paints the picture at rest is the last.
        const qint64 frames = FrameLoop::current().frameCount();
        advance(1s);
        // Exactly one more frame in a whole second: the picture is improved once, and the loop
        // then stops.
        EXPECT_EQ(FrameLoop::current().frameCount() - frames, 1);
        const QImage atRest = stage.screenshot();
        // The picture at rest must differ from the one during the pinch, or the last frame would
        // have had no use.
        EXPECT_GT(largestDifference(atRest, pinched), 0);
        EXPECT_EQ(largestDifference(paintedAfresh(*page), atRest), 0);
        page->removeFromParent();
        runFrames();
    }
}

TEST_F(PaintingTest, APictureWhoseReductionFindsNoMemoryIsStillShownAndAsksForNoFrames) {
    stage.setSize({400, 400});
    // At 0.4 the page is 242.8 by 307.2, which gives the size of 243 by 307 below.
    const QImage print = finePrint();
    // What shows: the reduced copy as it is, or else the whole picture, drawn smoothed.
    const QImage reduced = print.scaled(243, 307, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage smoothed(stage.size(), QImage::Format_RGB32);
    smoothed.fill(Qt::white);
    QPainter painter(&smoothed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(0.4, 0.4);
    painter.drawImage(0, 0, print);
    painter.end();
    // The copy with spaced rows takes a little more than the reduced copy.
    const auto copyBytes = static_cast<std::size_t>(reduced.sizeInBytes());
    // Blocks of the given size or more are refused. At copyBytes the reduced copy itself fails;
    // one byte more lets it through and refuses only the larger copy.
    const std::vector<std::tuple<const char*, std::size_t, QImage>> cases{
        {"no room for the reduced copy", copyBytes, smoothed},
        {"no room for its spaced rows", copyBytes + 1, reduced}};
    // Painted as a window paints: at the end of each frame, what it damaged. The stage's own picture is had
    // before memory runs short.
    stage.damaged().add(lifetime_, [&](const QRegion&) { std::ignore = stage.frame(); });
    std::ignore = stage.frame();
    for (const auto& [name, smallestRefused, shown] : cases) {
        SCOPED_TRACE(name);
        const auto page = stage.addChild(std::make_shared<Bitmap>(print));
        page->setScale(0.4);
        {
            // Memory runs short in this block alone, so the pictures compared after it can be had
            // as usual.
            const FailingLargeBlocks failing(smallestRefused);
            runFrames();
            const qint64 frames = FrameLoop::current().frameCount();
            advance(1s);
            // Failing to make the better picture must not lead to a new try in each frame, which
            // would keep the loop running without end.
            EXPECT_EQ(FrameLoop::current().frameCount(), frames);
            // Shows that the shortage was really met; without a refusal the case would prove
            // nothing.
            EXPECT_GT(failing.refused(), 0);
        }
        // The smoothed picture is as large as the stage, the reduced one only as large as the
        // page, so the frame is cut to whichever is expected.
        EXPECT_EQ(largestDifference(stage.frame().copy(shown.rect()), shown), 0);
        page->removeFromParent();
        runFrames();
    }
}

TEST_F(PaintingTest, OcclusionDoesNoWorkForASymbolTooSmallToHideAnything) {
    const QRect damaged(0, 0, 200, 200);
    // Allocations stand for work: the search is compared with one over an empty stage, which needs
    // no timing.
    const auto work = [&] {
        const CountedAllocations counted;
        std::ignore = Occlusion::find(stage, {}, damaged);
        return counted.count();
    };
    const int bare = work();
    // Opaque, but not worth a pass of its own, which takes a sixteenth of the rect.
    const auto badge = stage.addChild(std::make_shared<SymbolSprite>(Symbol{"app_background_graphic"}));
    // 40 by 40 is 1600 pixels, below a sixteenth of the 40000 damaged ones, which is 2500. The 60
    // by 60 further down is 3600 and passes.
    badge->setWidth(40);
    badge->setHeight(40);
    std::ignore = stage.frame();
    EXPECT_EQ(work(), bare);
    EXPECT_TRUE(Occlusion::find(stage, {}, damaged).empty());

    // One large enough is looked at, which the count sees, and found.
    badge->setWidth(60);
    badge->setHeight(60);
    std::ignore = stage.frame();
    EXPECT_GT(work(), bare);
    EXPECT_EQ(Occlusion::find(stage, {}, damaged).size(), 1);
}

TEST_F(PaintingTest, AStageOnItsSideKeepsASmallPictureOnlyWhileItIsTurned) {
    // More than the two megabytes that a stage on its side keeps at most.
    stage.setSize({600, 1000});
    addBox(stage, {0, 0, 600, 1000}, Qt::darkCyan);
    addBox(stage, {30.5, 40.25, 200, 100}, Qt::yellow);
    const QImage expected = stage.screenshot();
    const qint64 wholeBytes = 600 * 1000 * qint64{sizeof(QRgb)};
    // On its side, the stage's top left corner is at the bottom left.
    QImage turned(stage.size().transposed(), QImage::Format_RGB32);
    QImage upright(stage.size(), QImage::Format_RGB32);
    const auto paintTurned = [&](const QRect& part) {
        QPainter painter(&turned);
        // Sends a stage point (x, y) to (y, 600 - x), so the top left corner lands at (0, 600) and
        // the top right one at (0, 0).
        painter.setTransform(QTransform(0, -1, 1, 0, 0, stage.stageWidth()));
        stage.paint(painter, part);
    };
    // Taken after the images of the test itself exist, so the later differences show what the
    // stage keeps.
    const qint64 before = heapInUse();

    // 100 by 50 pixels take 20000 bytes, well under a tenth of the whole stage's 2400000.
    paintTurned({0, 0, 100, 50});
    EXPECT_LT(heapInUse() - before, wholeBytes / 10);
    // A narrow part as tall as the stage, in one band, and then whole bands as wide as the stage: the
    // picture holds the larger of them, not one as wide as the one and as tall as the other.
    paintTurned({0, 0, 30, 1000});
    EXPECT_LT(heapInUse() - before, wholeBytes / 10);
    paintTurned({0, 0, 600, 1000});
    EXPECT_GT(heapInUse() - before, wholeBytes / 2);
    EXPECT_LT(heapInUse() - before, wholeBytes);
    EXPECT_EQ(turned, expected.transformed(QTransform().rotate(-90)));

    // One painting without the turn must give the kept picture back and still show the same scene.
    QPainter painter(&upright);
    stage.paint(painter, upright.rect());
    painter.end();
    EXPECT_LT(heapInUse() - before, wholeBytes / 10);
    EXPECT_EQ(upright, expected);
}

TEST_F(PaintingTest, RepaintingTheDamageGivesTheSamePictureAsRepaintingAll) {
    // A fixed seed, so that a failing step comes back in the next run.
    QRandomGenerator random(7);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 10; ++i) {
        sprites.push_back(stage.addChild(blockAt({i * 15.0, i * 10.0, 30, 30}, QColor(random.generate()))));
        // Some hide what lies beneath them.
        if (i % 3 == 0) {
            sprites.back()->addChild(std::make_shared<Bitmap>(plainImage({40, 30}, random.generate())));
        }
    }
    const auto any = [&] { return sprites[random.bounded(10)]; };
    // True two times in three, so sprites return to their plain state more often than they leave
    // it.
    const auto coin = [&] { return random.bounded(3) > 0; };
    const std::vector<std::function<void(const std::shared_ptr<Sprite>&)>> changes{
        [&](const auto& sprite) { sprite->setPosition(QPoint(random.bounded(60), random.bounded(60))); },
        [&](const auto& sprite) { sprite->setScale(coin() ? 1 : 2); },
        [&](const auto& sprite) { sprite->setVisible(coin()); },
        [&](const auto& sprite) { sprite->setAlpha(coin() ? 1 : 0); },
        [&](const auto& sprite) { sprite->setCacheAsBitmap(!coin()); },
        [&](const auto& sprite) {
            sprite->setFilters(coin() ? Filters() : Filters{DropShadowFilter{.distance = 9}});
        },
        [&](const auto& sprite) {
            sprite->setScrollRect(coin() ? std::nullopt : std::optional(QRectF(5, 5, 60, 40)));
        },
        [&](const auto& sprite) { sprite->removeFromParent(); },
        [&](const auto& sprite) { stage.addChild(sprite); },
        [&](const auto& sprite) { stage.addChildAt(sprite, 0); },
        [&](const auto& sprite) {
            // A sprite cannot go into one of its own descendants, as the tree would become a loop,
            // so such a pair is left alone.
            if (const auto parent = any(); !sprite->contains(*parent)) {
                parent->addChild(sprite);
            }
        }};

    for (int step = 0; step < 400; ++step) {
        // One to three changes between paintings, since the upper bound is excluded. Damage from
        // several changes has to add up.
        for (int count = random.bounded(1, 4); count > 0; --count) {
            changes[random.bounded(static_cast<int>(changes.size()))](any());
        }
        const QImage patched = stage.screenshot();
        QImage whole(stage.size(), QImage::Format_RGB32);
        QPainter painter(&whole);
        stage.paint(painter, whole.rect());
        // Equal pictures skip the loop. Otherwise the index runs row by row, so 450 is the pixel
        // (50, 2).
        for (int i = 0; patched != whole && i < 200 * 200; ++i) {
            // Stretching a shadow rounds a little differently from where the clip begins.
            ASSERT_LE(distanceBetween(patched.pixel(i % 200, i / 200), whole.pixel(i % 200, i / 200)), 12)
                << step;
        }
    }
}

TEST_F(PaintingTest, RasterisingUsesTheGivenMatrixAndIgnoresTheObjectsOwnVisibility) {
    const auto block = blockAt({100, 100, 10, 10});
    // The blue child would cover the red wholly. That red shows means a hidden child stays hidden,
    // although the flag of the object passed in is ignored.
    block->addChild(blockAt({0, 0, 10, 10}, Qt::blue))->setVisible(false);
    block->setVisible(false);
    const QImage bitmap = rasterize(*block, {30, 30}, QTransform::fromScale(2, 2));
    // Ten units doubled fill pixels 0 to 19 from the origin, not from the block's own (100, 100).
    // Pixel 20 is left fully transparent.
    EXPECT_THAT(bitmap.pixel(19, 19), IsColor(kRed));
    EXPECT_EQ(bitmap.pixel(20, 20), 0);
}

}  // namespace
}  // namespace oblanto
