#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/navigation/navigation_state.h"
#include "core/navigation/view_request.h"
#include "platform/injection/injector.h"

namespace oblanto {

class DisplayObject;
class TransitionEntry;

/// Turns navigation requests into screens, and remembers the way back.
class IViewResolver {
public:
    virtual ~IViewResolver() = default;

    [[nodiscard]] virtual const NavigationState& currentState() const = 0;

    /// Makes `Screen` stand for a segment. The injector builds it; an IInitializable then gets the arguments
    /// last requested for the segment, at first `defaults`.
    template <class Screen>
    void addMapping(const QString& segment, ViewArguments defaults = {}) {
        const auto create = [](Injector& injector, const ViewArguments& arguments) {
            auto screen = injector.create<Screen>();
            if constexpr (requires { arguments.passTo(*screen); }) {
                arguments.passTo(*screen);
            }
            return screen;
        };
        addEntry(segment, {create, std::move(defaults)});
    }

    /// Replaces the fade of the first of `segments`; the caller gives the entry its factories.
    virtual TransitionEntry& addTransition(const QStringList& segments) = 0;

    /// Goes to `path`, unless that is the current one. See ViewRequest for the arguments.
    virtual void request(const QString& path, const std::vector<ViewArguments>& args) = 0;
    void request(const QString& path) { request(path, {}); }

    /// Goes back to the path before, if there was one.
    virtual void retrace() = 0;

protected:
    struct ViewEntry {
        std::function<std::shared_ptr<DisplayObject>(Injector&, const ViewArguments&)> viewClass;
        ViewArguments viewInitializationArgs;
    };

    virtual void addEntry(const QString& segment, ViewEntry entry) = 0;
};

}  // namespace oblanto
