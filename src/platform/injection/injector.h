#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace oblanto {

/// Builds objects and hands them their dependencies, by type.
///
/// A constructor takes its own arguments first and then its dependencies, each a `std::shared_ptr<T>` of a
/// mapped type or an `Injector&`. A public `postConstruct()` runs once the new object is shared, for set-up
/// that needs `sharedOf(this)`.
class Injector {
public:
    Injector() = default;
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;
    ~Injector();

    /// Everyone who asks for `Interface` gets one and the same object, made for the first of them.
    template <class Interface, std::derived_from<Interface> Class = Interface>
    void mapSingleton() {
        map(typeid(Interface), {.make = makerOf<Interface, Class>(), .singleton = true});
    }

    /// Everyone who asks for `Interface` gets a new object.
    template <class Interface, std::derived_from<Interface> Class = Interface>
    void mapClass() {
        map(typeid(Interface), {.make = makerOf<Interface, Class>()});
    }

    template <class Interface>
    void mapValue(std::shared_ptr<Interface> value) {
        map(typeid(Interface), {.instance = std::move(value)});
    }

    /// Maps an object that outlives the injector, without owning it.
    template <class Interface>
    void mapReference(Interface& value) {
        mapValue(std::shared_ptr<Interface>(std::shared_ptr<void>(), &value));
    }

    /// Throws an Error when the type has no mapping.
    template <class Interface>
    [[nodiscard]] std::shared_ptr<Interface> get() {
        return std::static_pointer_cast<Interface>(resolve(typeid(Interface)));
    }

    /// A new `Class`, mapped or not, from `args` followed by its dependencies.
    template <class Class, class... Args>
    [[nodiscard]] std::shared_ptr<Class> create(Args&&... args) {
        if constexpr (std::is_constructible_v<Class, Args...>) {
            auto object = std::make_shared<Class>(std::forward<Args>(args)...);
            if constexpr (requires { object->postConstruct(); }) {
                object->postConstruct();
            }
            return object;
        } else {
            static_assert(
                sizeof...(Args) < kMostParameters,
                "No constructor takes these arguments followed by dependencies (is the class abstract?)");
            if constexpr (sizeof...(Args) < kMostParameters) {
                return create<Class>(std::forward<Args>(args)..., Dependency{*this});
            }
        }
    }

private:
    static constexpr std::size_t kMostParameters = 12;

    /// Stands in for one constructor parameter and turns into whatever that asks for.
    struct Dependency {
        Injector& injector;

        template <class T>
        operator std::shared_ptr<T>() const {
            return injector.get<std::remove_const_t<T>>();
        }
        operator Injector&() const { return injector; }
    };

    struct Mapping {
        std::function<std::shared_ptr<void>(Injector&)> make;
        bool singleton = false;
        std::shared_ptr<void> instance;
    };

    template <class Interface, class Class>
    static auto makerOf() {
        return [](Injector& injector) { return std::shared_ptr<Interface>(injector.create<Class>()); };
    }

    void map(std::type_index type, Mapping mapping);
    [[nodiscard]] std::shared_ptr<void> resolve(const std::type_info& type);

    std::unordered_map<std::type_index, Mapping> mappings_;
    std::vector<std::type_index> singletonsByAge_;
};

}  // namespace oblanto
