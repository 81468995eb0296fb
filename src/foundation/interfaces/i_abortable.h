#pragma once

namespace oblanto {

/// Something whose running work can be stopped.
class IAbortable {
public:
    virtual ~IAbortable() = default;
    virtual void abort() = 0;
};

}  // namespace oblanto
