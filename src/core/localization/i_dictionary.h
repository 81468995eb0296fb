#pragma once

#include <QString>

#include "core/localization/dictionary_keys.h"

namespace oblanto {

/// A table of the texts that the user sees.
class IDictionary {
public:
    virtual ~IDictionary() = default;

    [[nodiscard]] virtual const DictionaryKeys& keys() const = 0;

    /// The message for `key`; `defaultValue` if there is none, or it is empty.
    [[nodiscard]] virtual QString getString(DictionaryKey key, const QString& defaultValue = "") const = 0;
};

}  // namespace oblanto
