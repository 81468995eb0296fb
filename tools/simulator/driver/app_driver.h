#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "oblantoapp/app.h"
#include "platform/runtime/type_name.h"
#include "simulator/device/simulated_device.h"
#include "toolkit/components/button.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto::sim {

/// Uses the whole app on a simulated device as a person would: looks at what is shown, and acts through the
/// device's hand. Whatever cannot be found, or doesn't happen, throws an Error that says so.
class AppDriver {
public:
    explicit AppDriver(SimulatedDevice& device) : device_(device) {}

    /// Starts the app in a new run of the device, and brings it to the front.
    void launch();

    [[nodiscard]] App& root() const;
    /// One of the app's own parts, such as a signal or a repository.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> get() const {
        return root().context().injector().get<T>();
    }
    /// The current path, such as "/start/".
    [[nodiscard]] QString path() const;
    /// The dialog that is up, or null.
    [[nodiscard]] std::shared_ptr<DisplayObject> dialog() const;

    /// All visible objects of a type, from back to front; they may be scrolled out of view.
    template <class T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> all(const DisplayObject* within = nullptr) const {
        std::vector<std::shared_ptr<T>> found;
        visit(within ? *within : root(), [&](const std::shared_ptr<DisplayObject>& object) {
            if (auto match = std::dynamic_pointer_cast<T>(object)) {
                found.push_back(std::move(match));
            }
        });
        return found;
    }

    /// The frontmost of them.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> the(const DisplayObject* within = nullptr) const {
        const auto found = all<T>(within);
        if (found.empty()) {
            throw Error("No " + className(typeid(T)) + " is shown; " + situation());
        }
        return found.back();
    }

    /// The frontmost visible button with that face, or null.
    [[nodiscard]] std::shared_ptr<Button> button(Symbol face) const;

    /// The visible texts, from back to front.
    [[nodiscard]] QStringList texts(const DisplayObject* within = nullptr) const;
    /// Whether one of them contains `text`.
    [[nodiscard]] bool shows(const QString& text) const;

    /// Lets time pass until `condition` holds. `what` completes "Waited in vain for".
    void await(const QString& what, const std::function<bool()>& condition);

    /// Until the screen of a path, such as "reader/thumbnavigation", is fully there with no dialog over it.
    void awaitScreen(const QString& path);

    /// Until such a dialog is up and has faded in.
    template <class Dialog>
    std::shared_ptr<Dialog> awaitDialog() {
        await(className(typeid(Dialog)),
              [&] { return std::dynamic_pointer_cast<Dialog>(dialog()) && dialog()->alpha() == 1; });
        return std::dynamic_pointer_cast<Dialog>(dialog());
    }

    /// Until nothing moves, and no answer is on its way.
    void awaitRest();

    void press(Symbol face);

    /// Fills in the login screen and presses its button.
    void logIn(const QString& user, const QString& password);

    /// Types the phrase into the search form, and presses Return.
    void search(const QString& phrase);

    /// Replaces the text of an input.
    void fillIn(const DisplayObject& input, const QString& text);

private:
    static void visit(const DisplayObject& parent,
                      const std::function<void(const std::shared_ptr<DisplayObject>&)>& visitor);
    [[nodiscard]] QString situation() const;

    SimulatedDevice& device_;
};

}  // namespace oblanto::sim
