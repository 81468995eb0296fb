#pragma once

#include <memory>

#include "platform/display/symbol.h"
#include "platform/text/text_field.h"

namespace oblanto {

/// One value of a date wheel, centred on its origin.
class Txt : public SymbolSprite {
public:
    explicit Txt(const QString& text = {});

    [[nodiscard]] const QString& text() const { return field_->text(); }
    void setText(const QString& text);

    void destroy() { field_->removeFromParent(); }

private:
    std::shared_ptr<TextField> field_ = std::make_shared<TextField>();
};

}  // namespace oblanto
