/*
 * Looks up mappings by type, makes objects on demand, and takes singletons down in the reverse of
 * the order in which they were finished.
 */
#include "platform/injection/injector.h"

#include "platform/runtime/error.h"
#include "platform/runtime/type_name.h"

namespace oblanto {

Injector::~Injector() {
    while (!singletonsByAge_.empty()) {
        const std::type_index newest = singletonsByAge_.back();
        singletonsByAge_.pop_back();
        const auto destroyed = mappings_.extract(newest);
    }
}

void Injector::map(std::type_index type, Mapping mapping) {
    mappings_.insert_or_assign(type, std::move(mapping));
}

std::shared_ptr<void> Injector::resolve(const std::type_info& type) {
    const auto found = mappings_.find(type);
    if (found == mappings_.end()) {
        throw Error("The injector has no mapping for " + qualifiedClassName(type));
    }
    Mapping& mapping = found->second;
    if (mapping.instance || !mapping.make) {
        return mapping.instance;
    }
    std::shared_ptr<void> object = mapping.make(*this);
    if (mapping.singleton) {
        mapping.instance = object;
        // Noted only after the maker returns, so singletons resolved while making this one come
        // earlier in the list and are let go of later.
        singletonsByAge_.emplace_back(type);
    }
    return object;
}

}  // namespace oblanto
