/*
 * Keeps each shared resource in a run-local holder of its own, which the setter fills and the
 * getter reads through `held`.
 */
#include "core/app/resources.h"

#include <utility>

#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

// The type is the key: setter and getter must name the same `T`, including its `const`, or they
// use different holders.
template <class T>
struct Holder {
    std::shared_ptr<T> resource;
};

// The reference doesn't share ownership, so it shouldn't be kept across a later call of the
// setter.
template <class T>
T& held(const QString& name) {
    const auto& resource = runLocal<Holder<T>>().resource;
    if (!resource) {
        throw IllegalOperationError("Resources: the " + name + " has not been set");
    }
    return *resource;
}

}  // namespace

const IDictionary& Resources::dictionary() {
    return held<const IDictionary>("dictionary");
}

void Resources::setDictionary(std::shared_ptr<const IDictionary> dictionary) {
    runLocal<Holder<const IDictionary>>().resource = std::move(dictionary);
}

IGraphicsProvider& Resources::graphics() {
    return held<IGraphicsProvider>("picture provider");
}

void Resources::setGraphics(std::shared_ptr<IGraphicsProvider> graphics) {
    runLocal<Holder<IGraphicsProvider>>().resource = std::move(graphics);
}

}  // namespace oblanto
