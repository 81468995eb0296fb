#pragma once

#include <memory>

#include "toolkit/components/text_input_base.h"

namespace oblanto {

/// A single-line input that the stage paints itself. It reports Return when the key goes down.
class TextInput : public TextInputBase {
public:
    explicit TextInput(std::shared_ptr<Scale9GridResource> resource);

    [[nodiscard]] bool password() const { return field().displayAsPassword(); }
    void setPassword(bool masked) { field().setDisplayAsPassword(masked); }

protected:
    [[nodiscard]] static std::shared_ptr<InputTextField> createTextField();

private:
    void placeFieldVertically() override;
};

}  // namespace oblanto
