#pragma once

#include <QQuickItem>
#include <QTransform>

#include "platform/signals/signal.h"
#include "platform/window/wheel_pinch.h"

namespace oblanto {

/// The stage as an item of a window: it shows what each frame damaged, and passes touches, the mouse, keys
/// and the input method on to the stage. The left mouse button is a finger and Ctrl+wheel a pinch.
class StageItem final : public QQuickItem {
public:
    explicit StageItem(QQuickItem* parent);

    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    /// Where the stage's pixels lie among the window's device pixels: on whole ones, upright or turned by a
    /// quarter. The window's own transform of the item must say the same.
    void setPlacement(const QTransform& placement);

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    bool event(QEvent* event) override;
    void touchUngrabEvent() override;
    void mouseUngrabEvent() override;

    void show(const QRegion& damage);
    bool relay(QEvent& event);
    void relayTouch(const QTouchEvent& event);
    void updateInputMethod();

    QRect damage_;
    QTransform placement_;
    bool placementChanged_ = false;
    WheelPinch wheelPinch_;
    Lifetime lifetime_;
};

}  // namespace oblanto
