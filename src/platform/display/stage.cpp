#include "platform/display/stage.h"

#include <QPainter>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/damage_tracker.h"
#include "platform/display/display_extras.h"
#include "platform/display/fill.h"
#include "platform/display/geometry.h"
#include "platform/display/occlusion.h"
#include "platform/display/renderer.h"
#include "platform/display/turning.h"
#include "platform/runtime/error.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

/// Beyond this many, the strips around opaque pictures are painted in one pass rather than one by one.
constexpr int kMostStrips = 8;

/// The most that a stage on its side keeps for painting upright what is then turned.
constexpr int kTurningBytes = 2 << 20;

/// Whether `transform` puts each pixel on one pixel: whole offsets, and a turn or mirror by quarters at most.
[[nodiscard]] bool isPixelForPixel(const QTransform& transform) {
    const auto isWhole = [](double value) { return value == std::round(value); };
    const bool straight = std::abs(transform.m11()) == 1 && std::abs(transform.m22()) == 1 &&
                          transform.m12() == 0 && transform.m21() == 0;
    const bool across = std::abs(transform.m12()) == 1 && std::abs(transform.m21()) == 1 &&
                        transform.m11() == 0 && transform.m22() == 0;
    return transform.type() <= QTransform::TxRotate && (straight || across) && isWhole(transform.dx()) &&
           isWhole(transform.dy());
}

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
    if (painter.device()->devicePixelRatio() > 1) {
        throw ArgumentError("The stage is painted only where a unit is a device pixel");
    }
    // What is painted between two frames must be known to the next frame's damage.
    collectDamage();
    // The renderer sets transforms outright, so the painter's own is handed on to it.
    const QTransform view = painter.transform();
    if (isUpright(view)) {
        // A screenshot says nothing of how the window shows the stage.
        if (painter.device() != &frame_) {
            turning_ = std::vector<QRgb>();
        }
        paintUpright(painter, view, region);
    } else {
        paintTurned(painter, view, region);
    }
}

void Stage::paintUpright(QPainter& painter, const QTransform& view, const QRegion& region) {
    const QRect surface = view.mapRect(QRect(QPoint(), size_));
    const bool clipped = painter.hasClipping();
    const auto paintRegion = [&](const QRegion& part, const DisplayObject* from) {
        painter.save();
        painter.resetTransform();
        painter.setClipRegion(part, clipped ? Qt::IntersectClip : Qt::ReplaceClip);
        if (!from) {
            fillOnThisThread(painter, part.boundingRect(), Qt::white);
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

void Stage::paintTurned(QPainter& painter, const QTransform& view, const QRegion& region) {
    // Painted turned, text, edges and pictures would each be rounded to other pixels than they are upright.
    // So each part is painted upright, into a picture kept while the stage is turned, and its pixels are
    // turned as they are.
    if (!isPixelForPixel(view)) {
        throw ArgumentError("The stage is painted turned only by quarters, on whole pixels");
    }
    if (painter.device()->devType() != QInternal::Image ||
        !takesTurnedPixels(static_cast<const QImage&>(*painter.device()).format()) ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1) {
        throw ArgumentError(
            "The stage is painted turned only into an image that takes its pixels as they are");
    }
    painter.save();
    painter.resetTransform();
    QRegion pixels = pixelsThrough(view, region & QRect(QPoint(), size_));
    if (painter.hasClipping()) {
        pixels &= painter.clipRegion();
    }
    auto& target = *static_cast<QImage*>(painter.device());
    for (const QRect& damage : DamageTracker::simplified(pixels)) {
        // In bands of the stage's lines, so that the picture stays small, and what it holds is still in the
        // cache when it is turned.
        const QRect stageDamage = view.inverted().mapRect(damage);
        const int mostLines = std::max(kTurningBytes / (stageDamage.width() * int{sizeof(QRgb)}), 1);
        // Bands that meet on multiples of the turning step turn into whole lines of the target's cache.
        const bool inOne = stageDamage.height() <= mostLines;
        const int bandLines =
            inOne ? stageDamage.height() : std::max(mostLines / kTurningStep * kTurningStep, kTurningStep);
        // Kept between frames, since fresh pages for each would cost about as much as the painting. Its
        // pixels take the shape of each band, so that it is only as large as the largest.
        const auto bandPixels = qsizetype{stageDamage.width()} * bandLines;
        if (std::ssize(turning_) < bandPixels) {
            turning_ = std::vector<QRgb>(bandPixels);
        }
        for (int top = stageDamage.top(); top <= stageDamage.bottom();) {
            const int bottom = inOne ? stageDamage.bottom() + 1
                                     : std::min((top / bandLines + 1) * bandLines, stageDamage.bottom() + 1);
            const QRect part(stageDamage.left(), top, stageDamage.width(), bottom - top);
            top = bottom;
            const QTransform toPart = translationBy(-part.topLeft());
            QImage upright(reinterpret_cast<uchar*>(turning_.data()), part.width(), part.height(),
                           part.width() * qsizetype{sizeof(QRgb)}, QImage::Format_RGB32);
            QPainter onUpright(&upright);
            onUpright.setTransform(toPart);
            paintUpright(onUpright, toPart, part);
            onUpright.end();
            // On this thread, while the band is in its cache: another would have to fetch it, and the next
            // band painted here to take it back.
            writeTurned(upright, view.inverted() * toPart, target, view.mapRect(part));
        }
    }
    painter.restore();
}

bool Stage::takesTurnedPixels(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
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
