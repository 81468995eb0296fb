#pragma once

namespace oblanto {

/// Can be returned to its starting state.
class IResettable {
public:
    virtual ~IResettable() = default;
    virtual void reset(bool immediate) = 0;
};

}  // namespace oblanto
