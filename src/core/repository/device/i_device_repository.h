#pragma once

#include "foundation/async/promise.h"

namespace oblanto {

/// Keeps the DeviceToken's key and anonymous identifier across runs. Nothing here fails towards the caller.
class IDeviceRepository {
public:
    virtual ~IDeviceRepository() = default;

    virtual void save() = 0;
    /// Replaces the token's two values with the stored ones, which are empty when nothing is stored.
    virtual void read() = 0;
    /// Reads again, once the protected storage has been asked again, if it could not be read before: a
    /// keyring that was locked at the start may be open by now. Resolves when the token holds the values; at
    /// once if the storage had been read.
    [[nodiscard]] virtual IPromise<> readAgain() = 0;
    /// Leaves the token as it is until the next `read`.
    virtual void remove() = 0;
};

}  // namespace oblanto
