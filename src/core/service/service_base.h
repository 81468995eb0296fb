#pragma once

#include "core/service/i_service.h"
#include "platform/runtime/error.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// Gives a service its abort timer, which does nothing until the service sets a limit and starts it.
class ServiceBase : public Owner, public virtual IService {
public:
    [[nodiscard]] TimeAborter& aborter() override { return aborter_; }

    /// A service that can stop its work replaces this.
    void abort() override { throw IllegalOperationError("Method is not implemented"); }

private:
    TimeAborter aborter_{*this};
};

}  // namespace oblanto
