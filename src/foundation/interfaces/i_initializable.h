#pragma once

namespace oblanto {

/// Receives start-up arguments after it was constructed.
template <class... Args>
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void initialize(const Args&... args) = 0;
};

}  // namespace oblanto
