#pragma once

#include <QRgb>
#include <QSizeF>
#include <QString>
#include <memory>

#include "platform/display/sprite.h"
#include "platform/input/gestures/pan_gesture.h"
#include "platform/input/gestures/tap_gesture.h"
#include "platform/text/text_field.h"

namespace oblanto {

/// An on-screen panel for diagnostics: a small square that turns green on new output, and opens to a
/// scrollable text on a tap. The app only writes to it; a developer who wants to see it adds `current()` to
/// the stage.
class Console final : public Sprite {
public:
    static constexpr QRgb ALERT_COLOR = 0x00FF00;
    static constexpr QRgb DEFAULT_COLOR = 0x000000;
    static constexpr QRgb OUTPUT_COLOR = 0x00FF00;

    [[nodiscard]] static const std::shared_ptr<Console>& current();

    Console();

    /// Appends `value` as a line. Nothing ever clears the output.
    void write(const QString& value);

    [[nodiscard]] const TextField& output() const { return *outputTextField_; }

private:
    void toggle();
    void pan();
    void refresh();
    void layOut();
    void scrollToEnd();

    const std::shared_ptr<Sprite> container_ = addChild(std::make_shared<Sprite>());
    const std::shared_ptr<TextField> outputTextField_ = container_->addChild(std::make_shared<TextField>());
    const QSizeF collapsedSize_;
    QSizeF expandedSize_ = collapsedSize_;
    bool expanded_ = false;
    bool hasNewValue_ = false;
    PanGesture panGesture_{*container_};
    TapGesture tapGesture_{*this};
    ScopedConnection stageResize_;
};

}  // namespace oblanto
