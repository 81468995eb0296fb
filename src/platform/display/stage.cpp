#include "platform/display/stage.h"

#include <QPainter>

#include "platform/display/damage_tracker.h"
#include "platform/display/renderer.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/runtime.h"

namespace oblanto {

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

void Stage::announceDamage() {
    collectDamage();
    if (!unannounced_.isEmpty()) {
        damagedSignal_.dispatch(std::exchange(unannounced_, {}));
    }
}

void Stage::paint(QPainter& painter, const QRegion& region) {
    // What is painted between two frames must be known to the next frame's damage.
    collectDamage();
    // The renderer sets transforms outright, so the painter's own is handed on to it.
    const QTransform view = painter.transform();
    const QRect surface = view.mapRect(QRect(QPoint(), size_));
    for (const QRect& rect : DamageTracker::simplified(region)) {
        painter.save();
        painter.setClipRect(rect, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        painter.fillRect(rect, Qt::white);
        Renderer(painter, surface, view.mapRect(rect), quality_).paint(*this, view);
        painter.restore();
    }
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
