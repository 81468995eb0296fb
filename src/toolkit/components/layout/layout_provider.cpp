/*
 * Keeps definitions in a list and walks round it with a position that only grows until it is
 * reset; the remainder picks the entry.
 */
#include "toolkit/components/layout/layout_provider.h"

#include <algorithm>
#include <utility>

namespace oblanto {

LayoutProvider::LayoutProvider(std::optional<LayoutDefinition> defaultLayout)
    : defaultLayout_(std::move(defaultLayout)) {}

LayoutProvider& LayoutProvider::addValue(const LayoutDefinition& definition) {
    values_.emplace_back(definition);
    return *this;
}

LayoutDefinition& LayoutProvider::addNew() {
    // Appending to a deque leaves references to its elements valid, so the caller may keep this
    // one while adding more.
    return *values_.emplace_back(LayoutDefinition{});
}

LayoutProvider& LayoutProvider::addValueAt(const LayoutDefinition& definition, std::size_t position) {
    // With two values and position 4, two defaults are added and the definition lands at index 4.
    // A position inside the list pads nothing, and the definition still goes to the end.
    values_.resize(std::max(values_.size(), position), defaultLayout_);
    return addValue(definition);
}

LayoutProvider& LayoutProvider::removeValueAt(std::size_t position) {
    if (position < values_.size()) {
        values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(position));
    }
    return *this;
}

LayoutDefinition* LayoutProvider::getNext() {
    // Three values come out as 0, 1, 2, 0. The pointer leads to the stored entry, so changes made
    // through it show up in the next round.
    auto& next = values_.empty() ? defaultLayout_ : values_[position_++ % values_.size()];
    return next ? &*next : nullptr;
}

}  // namespace oblanto
