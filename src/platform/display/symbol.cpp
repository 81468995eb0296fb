/*
 * Shows a vector picture as a sprite. It paints the current frame's group or the whole picture; a
 * picture with named groups but no frames is left to the child sprites that the constructor makes,
 * one for each name. Parent and children share one artwork, and the frame methods only change a
 * number, from which painting builds the group's name.
 */
#include "platform/display/symbol.h"

#include <QPainterPath>
#include <algorithm>

#include "platform/display/artwork.h"
#include "platform/display/geometry.h"
#include "platform/runtime/error.h"
#include "platform/runtime/frame_loop.h"

namespace oblanto {
namespace {

/// A named child: its group of the picture, under whatever is put into it.
class GroupSprite final : public Sprite {
public:
    GroupSprite(std::shared_ptr<const Artwork> artwork, QString group)
        : artwork_(std::move(artwork)), group_(std::move(group)), groupBounds_(artwork_->boundsOf(group_)) {}

protected:
    [[nodiscard]] std::optional<QRectF> ownBounds() const override { return withGroup(Sprite::ownBounds()); }
    [[nodiscard]] std::optional<QRectF> ownPaintBounds() const override {
        return withGroup(Sprite::ownPaintBounds());
    }

    // The group itself takes no touches, so a shade can lie over a sibling that does.
    void paintOwn(QPainter& painter) const override {
        if (groupBounds_) {
            artwork_->paint(painter, group_);
        }
        Sprite::paintOwn(painter);
    }

private:
    [[nodiscard]] std::optional<QRectF> withGroup(std::optional<QRectF> bounds) const {
        if (groupBounds_) {
            include(bounds, *groupBounds_);
        }
        return bounds;
    }

    // The constructor reads the bounds through the two members before them, and members are
    // initialised in the order of declaration, so this order must stay.
    std::shared_ptr<const Artwork> artwork_;
    QString group_;
    std::optional<QRectF> groupBounds_;
};

}  // namespace

SymbolSprite::SymbolSprite(Symbol symbol) : symbol_(symbol), artwork_(Artwork::of(symbol)) {
    setScale9Grid(artwork_->scale9Grid());
    for (const QString& name : artwork_->childNames()) {
        namedChildren_.emplace_back(name, addChild(std::make_shared<GroupSprite>(artwork_, name)));
    }
}

int SymbolSprite::totalFrames() const {
    // A picture without frames counts as one, which keeps the clamped range valid and the
    // remainder in the tick handler from dividing by zero.
    return std::max(artwork_->frameCount(), 1);
}

void SymbolSprite::gotoAndStop(int frame) {
    // Disconnected first, or the next tick would move on from the frame chosen here.
    stop();
    showFrame(std::clamp(frame, 1, totalFrames()));
}

void SymbolSprite::play() {
    // Playing again while connected keeps the one connection, so the speed doesn't double.
    if (totalFrames() > 1 && !playing_.connected()) {
        // Wraps before adding one, as frames count from 1: of 3 frames, 2 gives 2 % 3 + 1 = 3, and
        // 3 gives 3 % 3 + 1 = 1.
        playing_ = onTick(lifetime_, [this] { showFrame(frame_ % totalFrames() + 1); });
    }
}

void SymbolSprite::stop() {
    playing_.disconnect();
}

void SymbolSprite::showFrame(int frame) {
    // Stores the new number and compares the old one, so showing the same frame again reports no
    // change.
    if (std::exchange(frame_, frame) != frame) {
        contentChanged();
    }
}

std::shared_ptr<Sprite> SymbolSprite::namedChild(const QString& name) const {
    const auto found =
        std::ranges::find_if(namedChildren_, [&](const auto& child) { return child.first == name; });
    if (found == namedChildren_.end()) {
        throw ArgumentError("The picture has no child named " + name);
    }
    return found->second;
}

std::optional<QRectF> SymbolSprite::ownBounds() const {
    auto bounds = Sprite::ownBounds();
    include(bounds, artwork_->viewBox());
    return bounds;
}

std::optional<QRectF> SymbolSprite::ownPaintBounds() const {
    return ownBounds();
}

std::optional<QRectF> SymbolSprite::ownOpaqueBounds(const QTransform& toDevice) const {
    // Named children and frames are painted by parts; only a whole picture is known to be opaque.
    const bool whole = artwork_->frameCount() == 0 && namedChildren_.empty();
    return whole && artwork_->opaqueAt(toDevice) ? std::optional(artwork_->viewBox()) : std::nullopt;
}

QPainterPath SymbolSprite::ownOutline() const {
    QPainterPath outline = Sprite::ownOutline();
    outline.addRect(artwork_->viewBox());
    return outline;
}

void SymbolSprite::paintOwn(QPainter& painter) const {
    if (artwork_->frameCount() > 0) {
        artwork_->paint(painter, QString("frame%1").arg(frame_));
    } else if (namedChildren_.empty()) {
        artwork_->paint(painter, {});
    }
    Sprite::paintOwn(painter);
}

}  // namespace oblanto
