#pragma once

#include <memory>

#include "foundation/interfaces/i_observable.h"

namespace oblanto {

struct ConfirmResponse {
    static constexpr int ACCEPTED = 1;
    static constexpr int REJECTED = 0;
};

/// A dialog's answer. Only a confirmation gives anything but 0.
struct ModalResponse {
    int value = 0;

    [[nodiscard]] bool accepted() const { return value == ConfirmResponse::ACCEPTED; }
};

/// A requested dialog: its observers get the response when it closes, and `notify` closes it. Dropping the
/// handle leaves the dialog as it is.
using DialogHandle = std::shared_ptr<IObservable<ModalResponse>>;

}  // namespace oblanto
