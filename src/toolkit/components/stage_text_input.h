#pragma once

#include <memory>

#include "platform/text/native_text_input.h"
#include "toolkit/components/text_input_base.h"

namespace oblanto {

/// A single-line input that uses the system's own editing and soft keyboard. It reports Return when the key
/// comes up. The native input follows it on the stage, and is gone at once when it is disposed.
class StageTextInput : public TextInputBase {
public:
    explicit StageTextInput(std::shared_ptr<Scale9GridResource> resource);

    [[nodiscard]] bool displayAsPassword() const { return field().displayAsPassword(); }
    void setDisplayAsPassword(bool masked) { field().setDisplayAsPassword(masked); }

    [[nodiscard]] SoftKeyboardType keyboardType() const { return stageText().softKeyboardType(); }
    void setKeyboardType(SoftKeyboardType type) { stageText().setSoftKeyboardType(type); }

    [[nodiscard]] ReturnKeyLabel returnKeyLabel() const { return stageText().returnKeyLabel(); }
    void setReturnKeyLabel(ReturnKeyLabel label) { stageText().setReturnKeyLabel(label); }

    void dispose() override;

private:
    [[nodiscard]] NativeTextInput& stageText() const { return static_cast<NativeTextInput&>(field()); }
    void placeFieldVertically() override;
};

}  // namespace oblanto
