#pragma once

#include "platform/signals/signal.h"

namespace oblanto {

/// Whoever asked for a deletion. The deletion holds its receiver until it has finished.
class IDeleteDoneReciever {
public:
    virtual ~IDeleteDoneReciever() = default;

    /// Dispatched once for every deletion, whether or not it succeeded.
    [[nodiscard]] virtual Signal<>& deleteDone() = 0;
};

}  // namespace oblanto
