#pragma once

#include <memory>

#include "core/localization/dictionary_keys.h"
#include "toolkit/components/containers/container.h"
#include "toolkit/components/text_input.h"

namespace oblanto {

/// The band at the top of both searches, with a box in its middle: a heading, the text input and the OK
/// button.
class SearchForm : public Container {
public:
    /// `option` is a control to show under the input, or null.
    explicit SearchForm(DictionaryKey heading, const std::shared_ptr<DisplayObject>& option = nullptr);

    [[nodiscard]] QString text() const { return input_->text(); }
    void setText(const QString& text) { input_->setText(text); }

    /// The OK button, or Return in the input.
    [[nodiscard]] Signal<>& submitted() { return submitted_; }

    /// Keeps the box out of so many pixels at the top.
    void setClearance(int pixels) { clearance_ = pixels; }

    /// Asks for the stage's width and this height, and scales the box down if it is wider than the stage.
    void fitStage(int height);

private:
    std::shared_ptr<TextInput> input_;
    Signal<> submitted_;
    int clearance_ = 0;
};

}  // namespace oblanto
