#pragma once

namespace oblanto {

/// Can be marked as needing to be drawn again.
class IInvalidateable {
public:
    virtual ~IInvalidateable() = default;
    virtual void invalidate() = 0;
    [[nodiscard]] virtual bool invalidated() const = 0;
};

}  // namespace oblanto
