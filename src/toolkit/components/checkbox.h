#pragma once

#include <QString>
#include <memory>

#include "toolkit/components/label.h"
#include "toolkit/components/toggle_button.h"

namespace oblanto {

/// A toggle with a label to its right. It starts unchecked. The label fades with the picture and can be
/// pressed like it, but doesn't count in `width` and `height`.
class Checkbox : public ToggleButton {
public:
    static constexpr Interval interval{4_mm, 4_mm};

    Checkbox(std::shared_ptr<Button> onState, std::shared_ptr<Button> offState, std::shared_ptr<Label> label);

    [[nodiscard]] bool checked() const { return state() == ToggleState::on; }
    /// Dispatches `selected`, even if the state stays as it was.
    void setChecked(bool checked) { switchTo(checked ? ToggleState::on : ToggleState::off); }

    void setState(ToggleState state) final;
    void draw(bool force = false) override;

private:
    std::shared_ptr<Label> label_;
};

/// A checkbox with the app's pictures and one line of text, for use on a box.
[[nodiscard]] std::shared_ptr<Checkbox> checkboxOf(const QString& text);

}  // namespace oblanto
