/*
 * Compares what a StageWindow shows with the stage's own screenshot, pixel for pixel, and checks
 * that mouse, touch, wheel and keys reach the right place on the stage. Most tests run at several
 * pixel ratios and with the stage upright or on its side, since units, device pixels and stage
 * pixels part there. Some use a window on the test's platform, others a RealWindow on a display,
 * where input and painting arrive late and have to be waited for. Stage and Orientation are
 * shared, so loops that change them put them back before the next pass.
 */
#include "platform/window/stage_window.h"

#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QPainter>
#include <QPixmap>
#include <QQuickItem>
#include <QSGRenderNode>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "platform/display/bitmap.h"
#include "platform/display/symbol.h"
#include "platform/input/gestures/transform_gesture.h"
#include "platform/input/touch_input.h"
#include "platform/text/native_text_input.h"
#include "platform/text/text_field.h"
#include "platform/window/backing_store.h"
#include "simulator/device/monitor.h"
#include "support/box.h"
#include "support/device_test.h"
#include "support/pictures.h"
#include "support/real_window.h"

namespace oblanto {
namespace {

// Serves both kinds of input, which share the constructor and the geometry used here. It needs a
// current stage.
template <class Field>
std::shared_ptr<Field> addField(double y) {
    auto field = Stage::current().addChild(std::make_shared<Field>(TextFormat{.size = 20}));
    field->setPosition({20, y});
    field->setWidth(300);
    field->setHeight(30);
    return field;
}

bool nativeItemHasKeys() {
    // The class behind Qt Quick's TextInput is private, so it is recognised by its name.
    return QGuiApplication::focusObject()->inherits("QQuickTextInput");
}

using TouchScreenTest = DeviceTest;
using DenseScreenTest = DeviceTest;

/// Fine detail, which shows whether it was reduced or moved by a fraction of a pixel.
QImage finePrint(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Neighbours differ in each direction: red steps by 37 per column, green by 91 per
            // row, and blue flips between 0 and 255 like a chessboard. Pixel (0, 0) is 0, 0, 0,
            // while (1, 0) is 37, 0, 255 and (1, 1) is 37, 91, 0. A shift or a smoothing thus
            // changes almost the whole picture.
            image.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x ^ y) % 2 * 255));
        }
    }
    return image;
}

/// Everything whose pixels the painting code places itself: a reduced picture, one at its own size at an odd
/// place, a symbol, a text under a shadow, and a clip with odd edges.
void showEveryKindOfPicture(Sprite& stage) {
    // Larger than the stages in these tests, so no pixel is left to the window's own ground.
    addBox(stage, {0, 0, 2000, 2000}, QColor(0xfa, 0xf7, 0xf2));
    // Half of 607 is 303.5, so the right edge of the reduced picture falls in the middle of a
    // pixel.
    auto reduced = stage.addChild(std::make_shared<Bitmap>(finePrint({607, 768})));
    reduced->setPosition({10, 10});
    reduced->setScale(0.5);
    auto odd = stage.addChild(std::make_shared<Bitmap>(finePrint({101, 61})));
    odd->setPosition({333.3, 17.6});
    auto symbol = stage.addChild(std::make_shared<SymbolSprite>(Symbol{"button_ok_graphic"}));
    symbol->setPosition({320.5, 100.25});
    symbol->setScale(1.3);
    auto text = stage.addChild(std::make_shared<TextField>());
    text->setDefaultTextFormat({.size = 17, .color = 0x203060});
    text->setText("Skuggad text");
    text->setPosition({330, 220});
    text->setWidth(150);
    text->setFilters({DropShadowFilter{.distance = 3, .alpha = 0.6, .blurX = 5, .blurY = 5}});
    auto clipped = stage.addChild(std::make_shared<Sprite>());
    clipped->setPosition({20.4, 420.7});
    // Without snapping the picture keeps the fractions of its parent's place, so the clip and its
    // content both lie between pixels.
    clipped->addChild(std::make_shared<Bitmap>(finePrint({300, 200}), PixelSnapping::Never));
    clipped->setScrollRect(QRectF(10.3, 5.6, 200.5, 100.3));
}

TEST_F(DenseScreenTest, AWindowShowsEachStagePixelAsOneDevicePixelAtAnyPixelRatioUprightOrTurned) {
    for (const double ratio : {1.5, 2.0, 3.0}) {
        atPixelRatio(ratio, [&] {
            for (const bool turned : {false, true}) {
                SCOPED_TRACE(turned ? "turned" : "upright");
                // The size in device pixels. Divided by each of the three ratios it gives whole
                // units, 400 by 680 at 1.5 for instance, so the window has exactly these pixels.
                const QSize held = turned ? QSize(1020, 600) : QSize(600, 1020);
                StageWindow window(std::nullopt);
                window.resize(held / ratio);
                window.showNormal();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
                // The lock keeps the stage at 600 by 1020 even in the wide window, which then has
                // to show it on its side.
                Orientation::current().setAspectRatio(AspectRatio::Portrait);
                runFrames();
                ASSERT_EQ(Stage::current().size(), QSize(600, 1020));
                showEveryKindOfPicture(Stage::current());
                // A cover whose layer was made on the decoding thread, for how the stage shows it.
                int paints = 0;
                const QImage cover = finePrint({80, 100});
                const auto holder = Stage::current().addChild(std::make_shared<Sprite>());
                holder->addChild(std::make_shared<CountedBitmap>(cover, paints));
                holder->setPosition({450.5, 300.25});
                holder->setScale(0.8);
                holder->setFilters({DropShadowFilter{.distance = 4, .alpha = 0.3}});
                // The layer is made with the same scale and filters as the holder has. If the
                // stage uses it, the bitmap itself need not be painted, and the count stays 0.
                holder->adoptLayer(
                    Bitmap::layerOf(cover, QTransform::fromScale(0.8, 0.8), {}, holder->filters()));
                runFrames();
                EXPECT_EQ(paints, 0);

                QImage shown = window.grabWindow();
                ASSERT_EQ(shown.size(), held);
                if (turned) {
                    // The turned stage has its top at the window's left, and a quarter turn
                    // clockwise brings it back up for the comparison.
                    shown = shown.transformed(QTransform().rotate(90));
                }
                EXPECT_EQ(differingPixels(shown, Stage::current().screenshot()), 0);
                // The stage and the lock outlive this pass. Left as they are, the next one would
                // start with these pictures and this lock.
                Stage::current().removeChildren();
                Orientation::current().setAspectRatio(AspectRatio::Any);
            }
        });
    }
}

/// Copies a window's backing store whenever the window paints, as it stands once the stage's part of the
/// frame is painted. It covers one pixel in the window's corner, so what else is painted again is left as
/// the stage asked. (`grabWindow` paints the whole window afresh, and the offscreen screen's grab hands out
/// only as many device pixels as the window has units.)
class BackingStoreCopy final : public QQuickItem {
public:
    explicit BackingStoreCopy(QQuickWindow& window) : QQuickItem(window.contentItem()) {
        // Qt Quick calls updatePaintNode just for items with this flag.
        setFlag(ItemHasContents);
        setSize({1, 1});
        // Siblings with a higher z are painted later, so the copy is taken when the stage's item
        // has been painted.
        setZ(1);
    }

    /// The backing store's pixels after the next frame.
    [[nodiscard]] const QImage& afterNextFrame(const std::function<void()>& runFrames) {
        // Forgets the former frame, so if no painting happens the caller gets a null image and not
        // an old one.
        pixels_ = QImage();
        update();
        runFrames();
        return pixels_;
    }

private:
    class Node final : public QSGRenderNode {
    public:
        Node(QQuickWindow& window, QImage& pixels) : window_(window), pixels_(pixels) {}
        [[nodiscard]] QRectF rect() const override { return {0, 0, 1, 1}; }
        // The software renderer keeps to partial updates as long as its render nodes promise to
        // stay inside their rectangle. Without this promise it would paint the whole window again,
        // and faults in repainted parts would stay hidden.
        [[nodiscard]] RenderingFlags flags() const override { return BoundedRectRendering; }
        void render(const RenderState* /*state*/) override {
            // This resource exists with the software renderer, which paints with a QPainter. The
            // cast below relies on its device being a QImage.
            const auto* painter = static_cast<QPainter*>(
                window_.rendererInterface()->getResource(&window_, QSGRendererInterface::PainterResource));
            // A deep copy is needed, because later frames paint into the same image.
            pixels_ = static_cast<const QImage&>(*painter->device()).copy();
        }

    private:
        QQuickWindow& window_;
        QImage& pixels_;
    };

    // Makes the node once and then hands back the same one, which the scene graph owns. It writes
    // into pixels_ of this item by reference.
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/) override {
        if (!node) {
            node = new Node(*window(), pixels_);
        }
        // An unchanged node would not be rendered again, and afterNextFrame would return nothing.
        node->markDirty(QSGNode::DirtyMaterial);
        return node;
    }

    QImage pixels_;
};

/// The stage's picture as a window shows it: on its side, its top is at the window's left.
QImage shownAsInTheWindow(const QImage& stage, bool turned) {
    // A quarter turn against the clock takes the top to the left.
    return turned ? stage.transformed(QTransform().rotate(-90)) : stage;
}

TEST_F(DenseScreenTest, PartsPaintedAgainOnAStageThatDoesNotFillItsWindowKeepOnePixelToAPixel) {
    // In whole units of the window, with the stage's corner at a fraction of one: 70 / 2.625, 50 / 1.5.
    struct Case {
        double ratio;
        QSize window;
        QSize stage;
    };
    // In device pixels the first window is 600 by 1020, which leaves 50 beside and 60 above its
    // stage. The second is 840 by 1428 and leaves 70 and 64.
    for (const auto& [ratio, windowSize, stageSize] :
         {Case{1.5, {400, 680}, {500, 900}}, Case{2.625, {320, 544}, {700, 1300}}}) {
        atPixelRatio(ratio, [&] {
            for (const bool turned : {false, true}) {
                SCOPED_TRACE(turned ? "turned" : "upright");
                StageWindow window(std::nullopt);
                window.resize(turned ? windowSize.transposed() : windowSize);
                window.showNormal();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
                Orientation::current().setAspectRatio(AspectRatio::Portrait);
                runFrames();
                Stage& stage = Stage::current();
                // Set after the frames in which the window fits the stage to itself, so that the
                // stage is smaller than the window and lies in its middle.
                stage.setSize(stageSize);
                showEveryKindOfPicture(stage);
                // Pictures whose corners are at halves, which a corner off by a trifle rounds the other way.
                auto halves = stage.addChild(std::make_shared<Bitmap>(finePrint({41, 23})));
                halves->setPosition({100.5, 300.5});
                const auto box = addBox(stage, {150, 600, 90, 70}, Qt::darkCyan);
                BackingStoreCopy copy(window);
                // Takes what the window holds after one frame and compares the stage's area in it
                // with a fresh screenshot. The step is named in a failure, as a fault may show in
                // a partial update alone.
                const auto expectTheSamePixels = [&](const char* step) {
                    SCOPED_TRACE(step);
                    const QImage shown = copy.afterNextFrame([&] { runFrames(); });
                    ASSERT_EQ(shown.size(), window.size() * ratio);
                    const QSize onScreen = turned ? stageSize.transposed() : stageSize;
                    // The stage is centred, so half of what is left over lies before it on each
                    // axis: (600 - 500 + 1) / 2 = 50 in the first case. An odd remainder would be
                    // rounded up.
                    const QRect area(QPoint((shown.width() - onScreen.width() + 1) / 2,
                                            (shown.height() - onScreen.height() + 1) / 2),
                                     onScreen);
                    EXPECT_EQ(
                        differingPixels(shown.copy(area), shownAsInTheWindow(stage.screenshot(), turned)), 0);
                };
                // The first copy is the starting point for the steps below, which then change a
                // part of the picture each.
                expectTheSamePixels("whole");

                // Both the places left and the places taken must be painted again, and they have
                // to meet the untouched pixels around them without a seam.
                halves->setPosition({260.5, 120.5});
                box->setPosition({155.5, 610.25});
                expectTheSamePixels("a picture and a box moved");
                halves->setScale(0.7);
                // A half transparent box reveals an area that is painted twice without its ground
                // being restored, since its colour would come out too strong.
                box->setAlpha(0.5);
                expectTheSamePixels("a picture reduced and a box faded");
                Stage::current().removeChildren();
                Orientation::current().setAspectRatio(AspectRatio::Any);
            }
        });
    }
}

TEST_F(DenseScreenTest, ABackingStoreOfAnyKindShowsTheStagesOwnPixels) {
    Stage& stage = Stage::current();
    stage.setSize({500, 700});
    showEveryKindOfPicture(stage);
    runFrames();
    const QImage expected = stage.screenshot();
    // The ratio set on a backing store makes QPainter scale by it, and still one stage pixel has
    // to cover one device pixel.
    for (const double ratio : {1.0, 1.5, 2.625}) {
        for (const bool turned : {false, true}) {
            // The kinds of backing store: an image whose pixels the stage takes as they are, an image of
            // another format, and no image at all.
            for (const auto kind : {"an image", "an image of bytes", "a pixmap"}) {
                SCOPED_TRACE(QString("ratio %1, %2, into %3")
                                 .arg(ratio)
                                 .arg(turned ? "turned" : "upright", kind)
                                 .toStdString());
                const QSize shown = turned ? stage.size().transposed() : stage.size();
                // Maps the stage point (x, y) to (y, 500 - x): the stage's top left corner goes to
                // the bottom left and its top right corner to the top left, so the top runs along
                // the left side.
                const QTransform placement =
                    turned ? QTransform(0, -1, 1, 0, 0, stage.stageWidth()) : QTransform();
                // Painted in two parts, as two frames would be.
                const QRegion first(0, 0, shown.width(), shown.height() / 3);
                // The rest of the picture. The two parts do not overlap and together cover the
                // backing store, so each pixel is painted in one of them.
                const QRegion second = QRegion(QRect(QPoint(), shown)) - first;
                const auto paintInto = [&](QPaintDevice& backingStore) {
                    for (const QRegion& part : {first, second}) {
                        // A painter of its own for each part, so no clip or transform is left over
                        // from the one before.
                        QPainter painter(&backingStore);
                        paintStageInto(painter, part, placement);
                    }
                };
                QImage painted;
                // The kind is a plain character pointer, and comparing it directly with a literal
                // would compare addresses.
                if (kind == std::string_view("a pixmap")) {
                    QPixmap backingStore(shown);
                    backingStore.setDevicePixelRatio(ratio);
                    paintInto(backingStore);
                    painted = backingStore.toImage();
                } else {
                    painted = QImage(shown, kind == std::string_view("an image")
                                                ? QImage::Format_ARGB32_Premultiplied
                                                : QImage::Format_RGBA8888_Premultiplied);
                    // Has to be set before a painter begins on the image, since the painter takes
                    // its scale from the device then.
                    painted.setDevicePixelRatio(ratio);
                    paintInto(painted);
                }
                EXPECT_EQ(differingPixels(painted, shownAsInTheWindow(expected, turned)), 0);
            }
        }
    }
}

TEST_F(TouchScreenTest, TheMouseAFingerAndTheWheelLandOnTheStagePointUnderThemAtAnyRatioEitherWayUp) {
    constexpr QSize kShown(600, 400);
    // Lies inside the stage both at 600 by 400 and at 400 by 600, and its unequal coordinates
    // betray swapped axes.
    constexpr QPointF kStagePoint(110, 220);
    // How far each of the two fingers that the wheel with Control stands for is from the pointer.
    constexpr QPointF kReach(10, 0);
    for (const double ratio : {1.0, 2.0}) {
        atPixelRatio(ratio, [&] {
            StageWindow window(std::nullopt);
            window.resize(kShown / ratio);
            window.showNormal();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            QList<QPointF> pressed;
            TouchInput::current().pressed().add(lifetime_,
                                                [&](const Finger& finger) { pressed << finger.position; });
            const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());

            for (const bool turned : {false, true}) {
                SCOPED_TRACE(turned ? "turned" : "upright");
                Orientation::current().setAspectRatio(turned ? AspectRatio::Portrait : AspectRatio::Any);
                runFrames();
                ASSERT_EQ(Stage::current().size(), turned ? kShown.transposed() : kShown);
                // A stage on its side has its top at the window's left.
                const QPointF pixel =
                    turned ? QPointF(kStagePoint.y(), kShown.height() - kStagePoint.x()) : kStagePoint;
                // Upright, the pixel is (110, 220), and turned it is (220, 400 - 110) = (220,
                // 290). Both halve to whole units at ratio 2, so rounding loses nothing and the
                // presses can be compared exactly.
                const QPoint position = (pixel / ratio).toPoint();
                EXPECT_EQ(window.positionOf(kStagePoint), QPointF(position));
                // The listener stays on for both passes, so the presses of the upright one must
                // go.
                pressed.clear();

                QTest::mouseClick(&window, Qt::LeftButton, {}, position);
                QTest::touchEvent(&window, screen.get()).press(0, position);
                QTest::touchEvent(&window, screen.get()).release(0, position);
                QWheelEvent wheel(position, window.mapToGlobal(position), {},
                                  {0, QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, Qt::ControlModifier,
                                  Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(&window, &wheel);
                runFrames(10);
                // One press from the mouse, one from the finger, and two from the wheel at (100,
                // 220) and (120, 220).
                EXPECT_THAT(pressed, testing::ElementsAre(kStagePoint, kStagePoint, kStagePoint - kReach,
                                                          kStagePoint + kReach));
            }
        });
    }
}

TEST_F(TouchScreenTest, TwoFingersPinchOnAStageThatIsShownOnItsSide) {
    StageWindow window(std::nullopt);
    window.resize(600, 400);
    window.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Orientation::current().setAspectRatio(AspectRatio::Portrait);
    const auto top = addBox(Stage::current(), {0, 0, 400, 100}, Qt::red);
    TransformGesture pinch(*top);
    double scale = 1;
    // Each change reports the factor since the last one, so the product is the scale of the whole
    // pinch.
    pinch.changed().add(lifetime_, [&] { scale *= pinch.scale(); });
    runFrames();

    const QImage shown = window.grabWindow();
    // The box is the top 100 rows of the stage, which appear as the leftmost 100 columns of the
    // window over its full height. The second point lies outside them.
    EXPECT_EQ(shown.pixelColor(50, 200), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(300, 50), QColor(Qt::white));

    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Down the window is across the stage: window y of 150 and 250 are stage x of 250 and 150,
    // both at stage y 50 and so on the box. The fingers go from 100 apart to 300 apart, hence the
    // scale of 3.
    QTest::touchEvent(&window, screen.get()).press(0, {50, 150});
    QTest::touchEvent(&window, screen.get()).stationary(0).press(1, {50, 250});
    QTest::touchEvent(&window, screen.get()).move(0, {50, 50}).move(1, {50, 350});
    QTest::touchEvent(&window, screen.get()).release(0, {50, 50}).release(1, {50, 350});
    EXPECT_NEAR(scale, 3, 1e-6);
    EXPECT_EQ(pinch.touchesCount(), 0);
}

TEST(StageWindowTest, TheMouseIsAFingerAndTheWindowShowsWhatChangedAtAnyRatio) {
    for (const double ratio : {1.0, 2.0}) {
        atPixelRatio(ratio, [] {
            onRealDisplay([] {
                RealWindow window;
                Lifetime lifetime;
                addBox(Stage::current(), {0, 0, 768, 1024}, Qt::blue);
                const auto box = addBox(Stage::current(), {100, 200, 200, 200}, Qt::red);
                QList<QPointF> taps;
                box->touchTap().add(lifetime, [&](const TouchEvent& event) {
                    taps << event.stagePosition;
                    // Moves the box by more than its own width, so the place it leaves and the
                    // place it takes are apart and can be checked one by one.
                    box->setX(box->x() + 300);
                });

                // Away from the screen's corner, the X server's pixels and the window's units part.
                QWindow& shown = *QGuiApplication::topLevelWindows().at(0);
                // The position is meant in the screen's pixels and given in units: (40, 30)
                // becomes (20, 15) at ratio 2.
                shown.setPosition(QPoint(40, 30) / shown.devicePixelRatio());
                // The display moves the window in its own time, and a click before that would
                // miss.
                ASSERT_TRUE(window.waitUntil([&] { return shown.mapToGlobal(QPoint()) != QPoint(); }));

                window.click({110, 220});
                ASSERT_TRUE(
                    window.waitUntil([&] { return window.screenshot().pixelColor(410, 220) == Qt::red; }));
                // The place the box left must be painted again as well, not just the new one.
                EXPECT_EQ(window.screenshot().pixelColor(110, 220), QColor(Qt::blue));

                TransformGesture pinch(*box);
                double scale = 1;
                pinch.changed().add(lifetime, [&] { scale *= pinch.scale(); });
                window.pinch(box, 2);
                EXPECT_TRUE(window.waitUntil([&] { return scale > 1.4 && pinch.touchesCount() == 0; }));
                // Still the one tap from before: the fingers of the pinch must not count as
                // another.
                EXPECT_THAT(taps, testing::ElementsAre(QPointF(110, 220)));
            });
        });
    }
}

TEST_F(TouchScreenTest, AClickOfTheMonitorLandsOnItsStagePointAtAnyRatio) {
    for (const double ratio : {1.0, 2.0}) {
        atPixelRatio(ratio, [&] {
            sim::Monitor monitor(*this);
            QList<QPointF> taps;
            Stage::current().touchTap().add(lifetime_,
                                            [&](const TouchEvent& event) { taps << event.stagePosition; });
            // The click is given in the stage's pixels, so the same numbers must arrive at either
            // ratio.
            monitor.click({110, 220});
            EXPECT_THAT(taps, testing::ElementsAre(QPointF(110, 220)));
        });
    }
}

TEST_F(TouchScreenTest, ANativeInputShowsItsTextAlikeAtAnyRatio) {
    // Each ratio has a process of its own, which leaves its picture in the folder of the first.
    constexpr auto kFolder = "OBLANTO_TEST_PICTURES";
    const QTemporaryDir ownFolder;
    if (!qEnvironmentVariableIsSet(kFolder)) {
        // Processes started from here inherit the variable, so they save into this folder instead
        // of one of their own.
        qputenv(kFolder, ownFolder.path().toUtf8());
    }
    const QDir folder(qEnvironmentVariable(kFolder));
    const auto pictureAt = [&](double ratio) { return folder.filePath(QString("%1.png").arg(ratio)); };
    for (const double ratio : {1.0, 2.0}) {
        atPixelRatio(ratio, [&] {
            sim::Monitor monitor(*this);
            const auto native = addField<NativeTextInput>(100);
            native->setText("Blåbär, hjortron");
            // Rounded outwards to whole pixels, so that no edge of the field is cut off.
            const QRect area = native->boundsIn(Stage::current()).toAlignedRect();
            // The stage leaves the field's text to the native item.
            ASSERT_TRUE(monitor.waitUntil(
                [&] { return monitor.picture().copy(area) != hand().screenshot().copy(area); }));
            sim::savePicture(monitor.picture().copy(area), pictureAt(ratio));
        });
    }
    // Holds just in the process that made the folder. The others find the variable set, leave
    // their picture there and compare nothing.
    if (folder.path() == ownFolder.path()) {
        EXPECT_TRUE(QImage(pictureAt(2)) == QImage(pictureAt(1))) << "The text differs at ratio 2";
    }
}

TEST(StageWindowTest, ResizingTurnsTheDeviceAndALockTurnsTheWindowBack) {
    onRealDisplay([] {
        RealWindow window(sim::DeviceModel::Phone);
        // Waits for the stage and the window together, since the display resizes the window in its
        // own time and one may be ahead of the other.
        const auto becomes = [&](QSize size) {
            return window.waitUntil([&] { return Stage::current().size() == size && window.size() == size; });
        };
        window.resize({640, 360});
        ASSERT_TRUE(becomes({640, 360}));
        // Resizing to 640 by 360 has turned the phone on its side. The lock turns the window
        // upright, and without the lock it goes back to the side it was on.
        Orientation::current().setAspectRatio(AspectRatio::Portrait);
        ASSERT_TRUE(becomes({360, 640}));
        Orientation::current().setAspectRatio(AspectRatio::Any);
        ASSERT_TRUE(becomes({640, 360}));
    });
}

TEST(StageWindowTest, BothKindsOfInputTakeSwedishTextSelectionAndPaste) {
    onRealDisplay([] {
        RealWindow window;
        const auto own = addField<InputTextField>(20);
        const auto native = addField<NativeTextInput>(100);
        native->setSoftKeyboardType(SoftKeyboardType::Email);
        native->setReturnKeyLabel(ReturnKeyLabel::Next);

        window.click(own);
        window.type("Blåbär ö");
        // The dead key and the u have to be composed into one ü. The field's whole text is then
        // copied, to be pasted into the other kind of input below.
        window.pressKeys({"dead_diaeresis", "u", "ctrl+a", "ctrl+c"});
        // Keys reach the program through the display some time after they are sent, so the text is
        // waited for before the next click moves the focus.
        ASSERT_TRUE(window.waitUntil([&] { return own->text() == "Blåbär öü"; })) << qPrintable(own->text());

        window.click(native);
        window.type("åäö@");
        window.pressKeys({"ctrl+v"});
        ASSERT_TRUE(window.waitUntil([&] { return native->text() == "åäö@Blåbär öü"; }));
        EXPECT_TRUE(nativeItemHasKeys());
        EXPECT_EQ(Stage::current().focus(), native);

        // Asks the focused item what an on-screen keyboard would ask it, which shows that the
        // keyboard type and the return key's label have reached the native item.
        QInputMethodQueryEvent query(Qt::ImHints | Qt::ImEnterKeyType);
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
        EXPECT_TRUE(query.value(Qt::ImHints).toInt() & Qt::ImhEmailCharactersOnly);
        EXPECT_EQ(query.value(Qt::ImEnterKeyType).toInt(), Qt::EnterKeyNext);
    });
}

TEST(StageWindowTest, ANativeInputGivesWayToWhatCoversIt) {
    onRealDisplay([] {
        RealWindow window;
        Lifetime lifetime;
        const auto native = addField<NativeTextInput>(100);
        native->setDisplayAsPassword(true);
        window.click(native);
        window.type("hemligt");
        ASSERT_TRUE(window.waitUntil([&] { return native->text() == "hemligt" && nativeItemHasKeys(); }));
        // What the native item shows: a dot for each of the seven letters, while the field's text
        // stays readable to the program.
        EXPECT_EQ(QGuiApplication::focusObject()->property("displayText").toString(), "•••••••");

        const auto cover = addBox(Stage::current(), {0, 0, 768, 1024}, Qt::blue);
        // The whole window must be blue, so neither the native item's text nor its caret may
        // remain above the cover.
        QImage covered(window.size(), QImage::Format_RGB32);
        covered.fill(Qt::blue);
        EXPECT_TRUE(window.waitUntil([&] { return window.screenshot() == covered; }));

        bool keyArrived = false;
        Stage::current().keyUp().add(lifetime, [&] { keyArrived = true; });
        window.click(native);
        window.type("x");
        // The key reaching the stage proves that it was delivered. Without waiting for it, the
        // unchanged text could just mean that the key was still on its way.
        ASSERT_TRUE(window.waitUntil([&] { return keyArrived; }));
        EXPECT_EQ(native->text(), "hemligt");
    });
}

}  // namespace
}  // namespace oblanto
