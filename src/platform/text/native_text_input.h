#pragma once

#include "platform/text/input_text_field.h"
#include "platform/window/native_overlay.h"

namespace oblanto {

enum class SoftKeyboardType { Default, Email, Number };
enum class ReturnKeyLabel { Default, Next, Go };

/// The system's own single-line input, with its editing, its selection and the soft keyboard's options.
///
/// It is placed like any display object, and sends the same events as the field that it derives from. That
/// field is its stand-in, and does all the work whenever the native item cannot be shown.
class NativeTextInput final : public InputTextField {
public:
    explicit NativeTextInput(const TextFormat& format);

    [[nodiscard]] SoftKeyboardType softKeyboardType() const { return softKeyboardType_; }
    void setSoftKeyboardType(SoftKeyboardType type);

    [[nodiscard]] ReturnKeyLabel returnKeyLabel() const { return returnKeyLabel_; }
    void setReturnKeyLabel(ReturnKeyLabel label);

    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    [[nodiscard]] Qt::InputMethodHints inputMethodHints() const override;
    void contentSet() override;

    void connectItem();
    void swapWithItem();

    SoftKeyboardType softKeyboardType_ = SoftKeyboardType::Default;
    ReturnKeyLabel returnKeyLabel_ = ReturnKeyLabel::Default;
    NativeOverlay overlay_;
};

}  // namespace oblanto
