#pragma once

#include <QRect>
#include <QRegion>
#include <QTransform>

namespace oblanto {

class DisplayObject;

/// Works out which pixels the changes since its last visit have touched. It follows only the branches in
/// which something changed, and leaves them marked as clean.
class DamageTracker {
public:
    [[nodiscard]] static QRegion collect(DisplayObject& root, QRect surface);

    /// `region`, or its bounds when it has so many pieces that one pass is cheaper than one for each.
    [[nodiscard]] static QRegion simplified(const QRegion& region);

private:
    void visit(DisplayObject& object, const QTransform& parentToDevice, QRect clip);
    void add(const QRectF& rect, const QTransform& toDevice, QRect clip);

    QRegion damage_;
};

}  // namespace oblanto
