/*
 * Manages the listener entries without knowing their property types; the templates in the header
 * add the typed signals.
 */
#include "foundation/binding/property_change.h"

#include <algorithm>
#include <iterator>

namespace oblanto {

const PropertyChange::Entry* PropertyChange::find(const Identity& identity) const {
    const auto found = std::ranges::find_if(entries_, [&](const auto& entry) {
        // Without the captures test, two listeners whose captures can't be compared would match,
        // as two empty optionals are equal.
        return identity.captures && entry->identity == identity && entry->connection.connected();
    });
    return found == entries_.end() ? nullptr : found->get();
}

std::vector<std::shared_ptr<PropertyChange::Entry>> PropertyChange::entriesOf(const Key& key) const {
    // Shared copies keep the entries alive while a listener adds or removes others during
    // delivery.
    std::vector<std::shared_ptr<Entry>> entries;
    std::ranges::copy_if(entries_, std::back_inserter(entries),
                         [&](const auto& entry) { return entry->identity.key == key; });
    return entries;
}

void PropertyChange::append(std::shared_ptr<Entry> entry) {
    // Ended connections are swept out here, so they don't pile up.
    std::erase_if(entries_, [](const auto& older) { return !older->connection.connected(); });
    entries_.push_back(std::move(entry));
}

void PropertyChange::erase(const Key& key, const Lifetime* lifetime) {
    std::erase_if(entries_, [&](const auto& entry) {
        return entry->identity.key == key && (!lifetime || entry->identity.lifetime == lifetime);
    });
}

}  // namespace oblanto
