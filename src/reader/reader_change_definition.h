#pragma once

#include <optional>

#include "reader/reader_mode.h"
#include "toolkit/components/render/display_change_definition.h"

namespace oblanto {

/// What the reader's next draw has to apply. The reader and the screen around it share one record.
class ReaderChangeDefinition : public DisplayChangeDefinition {
public:
    [[nodiscard]] std::optional<ReaderMode> mode() const { return mode_; }
    void setMode(std::optional<ReaderMode> mode) { change(mode_, mode); }

    void reset() override;

    [[nodiscard]] QString toString() const override;

private:
    std::optional<ReaderMode> mode_;
};

}  // namespace oblanto
