#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/utils/pair.h"
#include "platform/display/display_object.h"
#include "platform/tween/tween.h"

namespace oblanto {

/// Each of a transition's segments with its screen.
using SegmentViewPairs = std::vector<Pair<QString, std::shared_ptr<DisplayObject>>>;

/// How one segment's screen comes and goes, and which other screens move with it.
class TransitionEntry {
public:
    /// May return null for no movement.
    using Factory = std::function<std::shared_ptr<Tween>(const SegmentViewPairs&)>;

    explicit TransitionEntry(QStringList segments) : targetSegments(std::move(segments)) {}

    void addSegments(const QStringList& segments) { targetSegments << segments; }
    [[nodiscard]] QString primarySegment() const { return targetSegments.value(0); }

    TransitionEntry& tweenInBy(Factory factory) {
        inFactory_ = std::move(factory);
        return *this;
    }
    TransitionEntry& tweenOutBy(Factory factory) {
        outFactory_ = std::move(factory);
        return *this;
    }

    [[nodiscard]] std::shared_ptr<Tween> getInTween(const SegmentViewPairs& pairs) const {
        return inFactory_ ? inFactory_(pairs) : nullptr;
    }
    [[nodiscard]] std::shared_ptr<Tween> getOutTween(const SegmentViewPairs& pairs) const {
        return outFactory_ ? outFactory_(pairs) : nullptr;
    }

    QStringList targetSegments;

private:
    Factory inFactory_;
    Factory outFactory_;
};

}  // namespace oblanto
