#pragma once

#include "foundation/binding/property_change.h"

namespace oblanto {

/// An object that publishes the changes of its properties.
class IPropertyChangeable {
public:
    virtual ~IPropertyChangeable() = default;

    [[nodiscard]] virtual PropertyChange& property() = 0;
};

}  // namespace oblanto
