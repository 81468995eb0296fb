/*
 * Arms a timer that aborts the context, and disconnects it when an abort or a new limit comes
 * first.
 */
#include "foundation/async/time_aborter.h"

namespace oblanto {

void TimeAborter::start() {
    if (timeLimitInMs_ != NOT_RESTRICTED) {
        timeout_ = after(timeLimitInMs_, lifetime_, [this] { abort(); });
    }
}

void TimeAborter::abort() {
    reset();
    context_.abort();
}

void TimeAborter::setTimeLimitInMs(std::chrono::milliseconds limit) {
    reset();
    timeLimitInMs_ = limit;
}

}  // namespace oblanto
