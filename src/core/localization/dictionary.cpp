/*
 * Looks messages up by key, and treats an empty message like a missing one.
 */
#include "core/localization/dictionary.h"

namespace oblanto {

QString Dictionary::getString(DictionaryKey key, const QString& defaultValue) const {
    const auto found = messages_.find(key);
    return found == messages_.end() || found->second.isEmpty() ? defaultValue : found->second;
}

void Dictionary::map(DictionaryKey key, const QString& value) {
    // The key is copied into a string, so the caller's view needn't outlive the call.
    messages_.insert_or_assign(std::string(key), value);
}

}  // namespace oblanto
