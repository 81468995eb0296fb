#pragma once

#include "foundation/async/time_aborter.h"
#include "foundation/interfaces/i_abortable.h"

namespace oblanto {

/// A client of the back end. The services' interfaces derive from it virtually, so that ServiceBase can
/// implement it for all of them.
class IService : public IAbortable {
public:
    [[nodiscard]] virtual TimeAborter& aborter() = 0;
};

}  // namespace oblanto
