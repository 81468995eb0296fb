#pragma once

#include <memory>

#include "core/localization/i_dictionary.h"

namespace oblanto {

class IGraphicsProvider;

/// Where everyone finds the message table and the picture provider. The root view sets both before anything
/// else runs; asking for one that has not been set throws an IllegalOperationError.
struct Resources {
    [[nodiscard]] static const IDictionary& dictionary();
    static void setDictionary(std::shared_ptr<const IDictionary> dictionary);

    [[nodiscard]] static IGraphicsProvider& graphics();
    static void setGraphics(std::shared_ptr<IGraphicsProvider> graphics);
};

/// The message that the user sees for one of the `DictionaryKeys`.
[[nodiscard]] inline QString messageFor(DictionaryKey key) {
    return Resources::dictionary().getString(key);
}

}  // namespace oblanto
