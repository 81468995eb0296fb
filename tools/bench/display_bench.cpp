#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "core/app/resources.h"
#include "platform/display/bitmap.h"
#include "platform/display/stage.h"
#include "platform/runtime/frame_loop.h"
#include "scenario.h"
#include "simulator/device/simulated_device.h"
#include "toolkit/graphics/animation_resource.h"
#include "toolkit/graphics/bitmap_resource.h"
#include "toolkit/graphics/graphics.h"
#include "toolkit/graphics/scale9_grid_resource.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto::bench {
namespace {

constexpr double kFrameMs = 16.7;
constexpr int kFrames = 30;
constexpr QSize kPageSize(1214, 1536);
constexpr QSize kCoverSize(324, 411);
constexpr double kPageScale = 1536.0 / kPageSize.width();
constexpr int kSwipeStep = 23;

QImage pictureOf(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    QLinearGradient colours(0, 0, size.width(), size.height());
    colours.setStops({{0, Qt::darkCyan}, {1, Qt::yellow}});
    QPainter(&picture).fillRect(picture.rect(), colours);
    return picture;
}

/// A tablet-hd stage with the app's ground on it.
struct Scene {
    Scene() {
        Resources::setGraphics(std::make_shared<Graphics>(stage));
        cover(*stage.addChild(std::make_shared<SymbolSprite>(symbols::AppBackgroundGraphic)));
    }

    void cover(DisplayObject& object) const {
        object.setWidth(stage.width());
        object.setHeight(stage.height());
    }

    /// A grid of covers, four to the row.
    std::shared_ptr<Sprite> addCovers(int count) {
        auto grid = stage.addChild(std::make_shared<Sprite>());
        const QImage picture = pictureOf(kCoverSize).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int i = 0; i < count; ++i) {
            const auto cell = grid->addChild(std::make_shared<Sprite>());
            cell->addChild(std::make_shared<Bitmap>(picture));
            cell->setPosition(QPoint(30 + i % 4 * 380, 30 + i / 4 * 450));
        }
        return grid;
    }

    std::shared_ptr<BitmapResource> addOverlay() {
        auto overlay = stage.addChild(std::make_shared<BitmapResource>(symbols::ModalOverlayGraphic));
        cover(*overlay);
        overlay->draw();
        return overlay;
    }

    /// The times of frames before each of which `change` gets the frame's number, from 1.
    std::vector<double> frameTimes(const std::function<void(int)>& change) {
        std::ignore = stage.frame();
        std::vector<double> times;
        for (int frame = 1; frame <= kFrames; ++frame) {
            times.push_back(millisecondsOf([&] {
                change(frame);
                device.runFrames();
                std::ignore = stage.frame();
            }));
        }
        return times;
    }

    sim::SimulatedDevice device{sim::DeviceModel::TabletHd};
    Stage& stage = Stage::current();
};

Row frameRow(const QString& name, const std::vector<double>& times) {
    return {name + ", 90th percentile", "ms", percentile(times, 0.9), kFrameMs};
}

/// The floor of a frame: two pages of a swipe, drawn with QPainter alone.
double directFrameMs(const Stage& stage) {
    const QImage page = pictureOf(kPageSize);
    QImage target(stage.size(), QImage::Format_RGB32);
    int frame = 0;
    return medianMillisecondsOf(kFrames, [&] {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(-kSwipeStep * ++frame, 0);
        painter.scale(kPageScale, kPageScale);
        painter.drawImage(0, 0, page);
        painter.drawImage(kPageSize.width(), 0, page);
    });
}

const Scenario pages("display/pages", [] {
    Scene scene;
    const auto strip = scene.stage.addChild(std::make_shared<Sprite>());
    strip->addChild(std::make_shared<Bitmap>(pictureOf(kPageSize)));
    strip->addChild(std::make_shared<Bitmap>(pictureOf(kPageSize)))->setX(kPageSize.width());
    strip->setScale(kPageScale);
    const auto swipe = scene.frameTimes([&](int frame) { strip->setX(-kSwipeStep * frame); });
    const auto pinch = scene.frameTimes([&](int frame) { strip->setScale(0.6 + 5.4 * frame / kFrames); });

    scene.device.advance(1s);
    const qint64 framesBefore = FrameLoop::current().frameCount();
    scene.device.advance(10s);
    const auto stillFrames = static_cast<double>(FrameLoop::current().frameCount() - framesBefore);
    return Rows{
        {"Frame with two moving pictures", "ms", percentile(swipe, 0.5), directFrameMs(scene.stage), 1.5},
        frameRow("Frame of a pinch to 6 times", pinch),
        {"Frames of a still stage in 10 s", "frames", stillFrames, 0}};
});

const Scenario screens("display/screens", [] {
    Scene scene;
    const auto list = scene.addCovers(1000);
    list->setScrollRect(QRectF(QPointF(), scene.stage.size()));
    const auto scroll = scene.frameTimes(
        [&](int frame) { list->setScrollRect(QRectF(QPointF(0, 37.5 * frame), scene.stage.size())); });

    const auto next = scene.addCovers(16);
    const auto fade = scene.frameTimes([&](int frame) {
        next->setAlpha(frame / (kFrames + 1.0));
        list->setAlpha(1 - next->alpha());
    });
    return Rows{frameRow("Frame of scrolling 1,000 cells", scroll), frameRow("Frame of a cross-fade", fade)};
});

const Scenario dialogs("display/dialogs", [] {
    Scene scene;
    const auto screen = scene.addCovers(16);
    const auto overlay = scene.addOverlay();
    const auto box =
        scene.stage.addChild(std::make_shared<Scale9GridResource>(symbols::BoxBackgroundGraphic));
    box->setPosition({384, 774});
    box->setWidth(768);
    box->setHeight(500);
    box->draw();
    const auto transition = scene.frameTimes([&](int frame) {
        const double progress = static_cast<double>(frame) / kFrames;
        screen->setFilter(BlurFilter{10 * progress, 10 * progress});
        overlay->setAlpha(progress);
        box->setAlpha(progress);
        box->setFilter(GlowFilter{.alpha = 0.25 * progress, .blurX = 50 * progress, .blurY = 50 * progress});
    });

    const auto busy = scene.stage.addChild(std::make_shared<AnimationResource>(symbols::AppBusyGraphic));
    busy->setPosition({720, 400});
    busy->draw();
    const auto spinner = scene.frameTimes([](int) {});
    return Rows{
        {"Frame of a dialog coming up", "ms", percentile(transition, 0.5), directFrameMs(scene.stage), 4},
        frameRow("Frame of a dialog coming up", transition),
        frameRow("Frame of a spinner over a blurred screen", spinner)};
});

}  // namespace
}  // namespace oblanto::bench
