#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/localization/i_dictionary.h"

namespace oblanto {

/// The base of a message table. A subclass fills it in `initialize`, which its constructor calls.
class Dictionary : public IDictionary {
public:
    [[nodiscard]] const DictionaryKeys& keys() const override { return keys_; }
    [[nodiscard]] QString getString(DictionaryKey key, const QString& defaultValue = "") const override;

protected:
    virtual void initialize() = 0;

    /// Replaces any earlier message for `key`.
    void map(DictionaryKey key, const QString& value);

    DictionaryKeys keys_;

private:
    std::map<std::string, QString, std::less<>> messages_;
};

}  // namespace oblanto
