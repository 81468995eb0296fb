#pragma once

#include <QString>
#include <memory>

#include "toolkit/components/button.h"

namespace oblanto {

enum class ToggleState { off = 0, on = 1 };

/// "off" or "on".
[[nodiscard]] QString nameOf(ToggleState state);

/// Two buttons, of which the one for the current state is shown; pressing it switches to the other. It starts
/// on, and has the size of the on-button.
class ToggleButton : public Sprite, public IDrawable, public IDisposable {
public:
    ToggleButton(std::shared_ptr<Button> onState, std::shared_ptr<Button> offState);

    [[nodiscard]] ToggleState state() const { return state_; }
    /// Switches without telling anyone.
    virtual void setState(ToggleState state);

    /// These dispatch `selected`, even if the state stays as it was.
    void setOn() { switchTo(ToggleState::on); }
    void setOff() { switchTo(ToggleState::off); }

    [[nodiscard]] Signal<ToggleState>& selected() { return selected_; }

    [[nodiscard]] double width() const override { return onState_->width(); }
    [[nodiscard]] double height() const override { return onState_->height(); }
    void setWidth(double width) override { onState_->setWidth(width); }
    void setHeight(double height) override { onState_->setHeight(height); }
    void setWidth(Length width) { onState_->setWidth(width); }
    void setHeight(Length height) { onState_->setHeight(height); }
    /// Makes it a square.
    void setSize(Length side) { onState_->setSize(side); }

    [[nodiscard]] bool enabled() const { return onState_->enabled(); }
    void setEnabled(bool enabled);

    void draw(bool force = false) override;
    void dispose() override;

protected:
    [[nodiscard]] const std::shared_ptr<Button>& shownButton() const;
    void switchTo(ToggleState state);

private:
    std::shared_ptr<Button> onState_;
    std::shared_ptr<Button> offState_;
    ToggleState state_ = ToggleState::on;
    Signal<ToggleState> selected_;
};

}  // namespace oblanto
