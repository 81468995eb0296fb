#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "toolkit/components/layout/layout_definition.h"

namespace oblanto {

/// Hands a list of definitions out in turn, over and over, so that a row or column can give its children a
/// repeating pattern of margins.
class LayoutProvider {
public:
    explicit LayoutProvider(std::optional<LayoutDefinition> defaultLayout = std::nullopt);

    LayoutProvider& addValue(const LayoutDefinition& definition);

    /// Appends a definition with no side set, for the caller to fill in.
    LayoutDefinition& addNew();

    /// Appends the definition, after padding a list that is shorter than `position` with the default.
    LayoutProvider& addValueAt(const LayoutDefinition& definition, std::size_t position);
    LayoutProvider& removeValueAt(std::size_t position);

    /// The next definition; the default while the list is empty. Null where that is wanted and there is none.
    [[nodiscard]] LayoutDefinition* getNext();

    /// Starts again from the first definition.
    void reset() { position_ = 0; }

    [[nodiscard]] const std::optional<LayoutDefinition>& defaultLayout() const { return defaultLayout_; }
    void setDefaultLayout(const std::optional<LayoutDefinition>& definition) { defaultLayout_ = definition; }

private:
    std::deque<std::optional<LayoutDefinition>> values_;
    std::size_t position_ = 0;
    std::optional<LayoutDefinition> defaultLayout_;
};

}  // namespace oblanto
