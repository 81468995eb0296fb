#include "foundation/logging/console.h"

#include <algorithm>

#include "foundation/utils/units.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

constexpr Length kCollapsedSide = 10_mm;
constexpr Length kFontSize = 1.75_mm;
constexpr double kBackgroundAlpha = 0.8;

struct Shared {
    std::shared_ptr<Console> console = std::make_shared<Console>();
};

}  // namespace

const std::shared_ptr<Console>& Console::current() {
    return runLocal<Shared>().console;
}

Console::Console() : collapsedSize_(Units::mmToPx(kCollapsedSide), Units::mmToPx(kCollapsedSide)) {
    outputTextField_->setDefaultTextFormat({.size = Units::mmToPx(kFontSize), .color = OUTPUT_COLOR});
    outputTextField_->setMultiline(true);
    outputTextField_->setWordWrap(true);
    outputTextField_->setAutoSize(TextFieldAutoSize::Left);
    container_->setTouchChildren(false);
    setScrollRect(QRectF({}, collapsedSize_));

    tapGesture_.recognized().add(lifetime_, [this] { toggle(); });
    panGesture_.changed().add(lifetime_, [this] { pan(); });
    addedToStage().add(lifetime_, [this] {
        stageResize_ = stage()->resize().add(lifetime_, [this] { refresh(); });
        refresh();
    });
}

void Console::write(const QString& value) {
    QString text = outputTextField_->text() + value;
    if (!text.isEmpty() && !text.endsWith('\n')) {
        text += '\n';
    }
    outputTextField_->setText(text);
    hasNewValue_ = !expanded_;
    refresh();
}

void Console::toggle() {
    expanded_ = !expanded_;
    hasNewValue_ = false;
    refresh();
}

void Console::pan() {
    const double top = container_->y() + panGesture_.offset().y();
    if (top <= 0 && top + container_->height() >= expandedSize_.height()) {
        container_->setY(top);
    }
}

void Console::refresh() {
    if (stage()) {
        layOut();
        scrollToEnd();
    }
}

void Console::layOut() {
    // The width comes first, since the text's height depends on where its lines wrap.
    outputTextField_->setWidth(expanded_ ? stage()->width() : collapsedSize_.width());
    outputTextField_->setVisible(expanded_);

    const int tallest = stage()->stageHeight() / 2;
    const double height = std::max(collapsedSize_.height(), outputTextField_->height());
    expandedSize_ = {stage()->width(), std::min<double>(height, tallest)};
    setScrollRect(QRectF({}, expandedSize_));

    drawing().clear();
    drawing().fillRect(QRectF({}, expanded_ ? expandedSize_ : collapsedSize_),
                       colorOf(hasNewValue_ ? ALERT_COLOR : DEFAULT_COLOR, kBackgroundAlpha));
}

void Console::scrollToEnd() {
    container_->setY(expandedSize_.height() - outputTextField_->height());
}

}  // namespace oblanto
