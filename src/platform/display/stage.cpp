#include "platform/display/stage.h"

#include <QPainter>
#include <QScopedValueRollback>

#include "platform/display/damage_tracker.h"
#include "platform/display/device_pixels.h"
#include "platform/display/display_extras.h"
#include "platform/display/geometry.h"
#include "platform/display/occlusion.h"
#include "platform/display/renderer.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

/// Beyond this many, the strips around opaque pictures are painted in one pass rather than one by one.
constexpr int kMostStrips = 8;

}  // namespace

Stage::Stage() : size_(Runtime::current().device().visibleBounds), unpainted_(QRect(QPoint(), size_)) {
    stage_ = this;
    onStage_ = true;
    FrameLoop::current().render().add(lifetime_, [this] { renderIfInvalid(); });
    FrameLoop::current().paint().add(lifetime_, [this] { announceDamage(); });
    Runtime::current().exiting().add(lifetime_, [this] { removeChildren(); });
}

Stage::~Stage() {
    // Whatever came after the run began to end must not be left pointing here.
    stage_ = nullptr;
    guarded([this] { removeChildren(); });
}

Stage& Stage::current() {
    return runLocal<Stage>();
}

void Stage::setSize(QSize size) {
    if (size == size_) {
        return;
    }
    size_ = size;
    unpainted_ = unannounced_ = QRect(QPoint(), size_);
    FrameLoop::current().requestFrame();
    resize_.dispatch();
}

void Stage::invalidate() {
    invalid_ = true;
    FrameLoop::current().requestFrame();
}

void Stage::renderIfInvalid() {
    if (std::exchange(invalid_, false)) {
        render_.dispatch();
    }
}

std::shared_ptr<DisplayObject> Stage::touchTargetAt(QPointF point) {
    DisplayObject* target = touchChildren() ? hitTestChildren(point).target : nullptr;
    return sharedOf(target ? target : this);
}

void Stage::setFocus(std::shared_ptr<DisplayObject> next) {
    const auto previous = std::exchange(focus_, next).lock();
    if (previous == next) {
        return;
    }
    if (previous) {
        FocusEvent event{.related = next};
        previous->bubble(&InputSignals::focusOut, event);
    }
    if (next && focus() == next) {
        FocusEvent event{.related = previous};
        next->bubble(&InputSignals::focusIn, event);
    }
}

void Stage::collectDamage() {
    const QRegion damage = DamageTracker::collect(*this, QRect(QPoint(), size_));
    unannounced_ = DamageTracker::simplified(unannounced_ + damage);
    unpainted_ = DamageTracker::simplified(unpainted_ + damage);
}

void Stage::paintAgainAtNextFrame(const DisplayObject& object) {
    paintAgain_.push_back(object.weak_from_this());
    FrameLoop::current().requestFrame();
}

void Stage::announceDamage() {
    {
        // Their damage is collected below, in this frame, so the marks ask for no frame of their own.
        const QScopedValueRollback marking(markingForThisFrame_, true);
        for (const auto& each : std::exchange(paintAgain_, {})) {
            // Painting only reads the display list; marking it for the next frame is what changes it.
            if (const auto object = std::const_pointer_cast<DisplayObject>(
                    std::static_pointer_cast<const DisplayObject>(each.lock()))) {
                // What it painted roughly may be kept in a layer of its own, which marks leave alone.
                if (object->extras_) {
                    object->extras_->layer.discard();
                }
                object->appearanceChanged();
            }
        }
    }
    collectDamage();
    if (!unannounced_.isEmpty()) {
        damagedSignal_.dispatch(std::exchange(unannounced_, {}));
    }
}

void Stage::paint(QPainter& painter, const QRegion& region) {
    // The renderer sets transforms outright, so the painter's own is handed on to it, the whole way to the
    // device's pixels.
    const QTransform view = painter.deviceTransform();
    if (!isUpright(view)) {
        paintTurned(painter, region);
        return;
    }
    // What is painted between two frames must be known to the next frame's damage.
    collectDamage();
    const QRect surface = view.mapRect(QRect(QPoint(), size_));
    const bool clipped = painter.hasClipping();
    const auto paintRegion = [&](const QRegion& part, const DisplayObject* from) {
        painter.save();
        setDeviceTransform(painter, {});
        painter.setClipRegion(part, clipped ? Qt::IntersectClip : Qt::ReplaceClip);
        if (!from) {
            painter.fillRect(part.boundingRect(), Qt::white);
        }
        Renderer(painter, surface, part.boundingRect(), quality_).paint(*this, view, from);
        painter.restore();
    };
    // What shows around opaque pictures is mostly thin strips. Painted together, each picture that reaches
    // into their bounding rect is drawn line by line under a clip of several rects; strip by strip, only what
    // lies in each is drawn.
    const auto paintPart = [&](const QRegion& part, const DisplayObject* from) {
        if (part.rectCount() > kMostStrips) {
            paintRegion(part, from);
            return;
        }
        for (const QRect& strip : part) {
            paintRegion(strip, from);
        }
    };
    for (const QRect& rect : DamageTracker::simplified(region)) {
        // Beneath an opaque object nothing needs painting, the ground least of all.
        QRegion rest(view.mapRect(rect));
        for (const auto& [object, pixels, order] : Occlusion::find(*this, view, rest.boundingRect())) {
            if (const QRegion hidden = rest & pixels; !hidden.isEmpty()) {
                paintPart(hidden, object);
                rest -= hidden;
            }
        }
        if (!rest.isEmpty()) {
            paintPart(rest, nullptr);
        }
    }
}

void Stage::paintTurned(QPainter& painter, const QRegion& region) {
    // Painted turned, text, edges and pictures would each be rounded to other pixels than they are upright.
    // So the stage is painted upright, and its pixels are turned as they are.
    const QImage& upright = frame();
    const QRect part = region.boundingRect() & upright.rect();
    painter.save();
    painter.setClipRegion(region, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(part.topLeft(), upright, part);
    painter.restore();
}

const QImage& Stage::frame() {
    collectDamage();
    if (frame_.size() != size_) {
        frame_ = QImage(size_, QImage::Format_RGB32);
    }
    if (!unpainted_.isEmpty() && !frame_.isNull()) {
        QPainter painter(&frame_);
        paint(painter, std::exchange(unpainted_, {}));
    }
    return frame_;
}

QImage Stage::screenshot() {
    return frame().copy();
}

}  // namespace oblanto
