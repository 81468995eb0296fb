#pragma once

#include <unordered_map>

#include "core/modal/modal_response.h"

namespace oblanto {

/// Keeps at most one open dialog for each purpose. A key is the address of any object.
class ObservableMap {
public:
    /// Closes the dialog that is under the key already.
    void add(const void* key, DialogHandle observable) {
        notifyFor(key);
        observables_[key] = std::move(observable);
    }

    [[nodiscard]] DialogHandle getObservable(const void* key) const {
        const auto found = observables_.find(key);
        return found == observables_.end() ? nullptr : found->second;
    }

    /// Closes and forgets the dialog under the key, if there is one.
    void notifyFor(const void* key) {
        if (const auto entry = observables_.extract(key)) {
            entry.mapped()->notify();
        }
    }

private:
    std::unordered_map<const void*, DialogHandle> observables_;
};

}  // namespace oblanto
