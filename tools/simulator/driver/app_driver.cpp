/*
 * Finds objects by walking the visible display tree and acts on them through the device's hand,
 * letting the device's time pass in between. Each wait goes through `await`, and each search for
 * objects through `visit`, whose order makes the last match the frontmost. `launch` must come
 * first, since the app's root is looked up on the current stage at each call. The waits and the
 * failures of a search describe the app's situation in their message.
 */
#include "simulator/driver/app_driver.h"

#include <algorithm>

#include "core/navigation/i_view_resolver.h"
#include "core/navigation/segments.h"
#include "oblantoapp/start_app.h"
#include "platform/display/stage.h"
#include "platform/runtime/activity.h"
#include "platform/runtime/frame_loop.h"
#include "platform/text/text_field.h"
#include "toolkit/components/stage_text_input.h"
#include "toolkit/components/text_input.h"

namespace oblanto::sim {

void AppDriver::launch() {
    device_.restart();
    startApp();
    Runtime::current().activate().dispatch();
}

App& AppDriver::root() const {
    // Relies on the app being the stage's first child; the cast throws if something else is.
    return dynamic_cast<App&>(*Stage::current().childAt(0));
}

QString AppDriver::path() const {
    return get<IViewResolver>()->currentState().path();
}

std::shared_ptr<DisplayObject> AppDriver::dialog() const {
    const auto layer = root().modalContainer().children();
    // With several dialogs up, the last one is on top, and those beneath it are not reported.
    return layer.empty() ? nullptr : layer.back();
}

std::shared_ptr<Button> AppDriver::button(Symbol face) const {
    const auto buttons = all<Button>();
    // Searched from the end, so that of two buttons with the same face the one in front wins.
    const auto found = std::find_if(buttons.rbegin(), buttons.rend(),
                                    [&](const auto& each) { return each->face() == face; });
    return found == buttons.rend() ? nullptr : *found;
}

QStringList AppDriver::texts(const DisplayObject* within) const {
    QStringList shown;
    for (const auto& field : all<TextField>(within)) {
        shown << field->text();
    }
    return shown;
}

bool AppDriver::shows(const QString& text) const {
    // The filter keeps texts that contain `text`, in the same case. A phrase split over two fields
    // is not found.
    return !texts().filter(text).isEmpty();
}

void AppDriver::await(const QString& what, const std::function<bool()>& condition) {
    if (!device_.runUntil(condition)) {
        // The situation is read after the wait has failed, so it tells where the app got stuck.
        throw Error("Waited in vain for " + what + "; " + situation());
    }
}

void AppDriver::awaitScreen(const QString& path) {
    const NavigationState wanted = NavigationState::create(path);
    await(wanted.path(), [&] {
        const auto screens = root().itemContainer().children();
        // A screen on its way out still counts as a child, so the number must match too, and full
        // alpha means that the fade in is over.
        return this->path() == wanted.path() && !dialog() && std::ssize(screens) == wanted.length() &&
               std::ranges::all_of(screens, [](const auto& screen) { return screen->alpha() == 1; });
    });
    device_.runFrames();
}

void AppDriver::awaitRest() {
    await("rest", [] {
        // All three must hold at the same check, as one may set off another: an answer can start a
        // job, and a job a movement.
        return FrameLoop::current().idle() && !Activity::any(Activity::Kind::Job) &&
               !Activity::any(Activity::Kind::Request);
    });
}

void AppDriver::press(Symbol face) {
    const auto found = button(face);
    if (!found) {
        throw Error("There is no " + QString::fromUtf8(face.name.data(), std::ssize(face.name)) + "; " +
                    situation());
    }
    device_.hand().tap(found);
}

// Returns once the button is pressed; the caller awaits the start screen or the dialog that
// follows. The fields are told apart by their order alone, the user's first.
void AppDriver::logIn(const QString& user, const QString& password) {
    awaitScreen(segments::kLogin);
    const auto fields = all<StageTextInput>();
    fillIn(*fields.at(0), user);
    fillIn(*fields.at(1), password);
    press(symbols::ButtonOkGraphic);
}

void AppDriver::search(const QString& phrase) {
    // The line break stands for the Return key, which sends the form.
    fillIn(*the<TextInput>(), phrase + '\n');
}

void AppDriver::fillIn(const DisplayObject& input, const QString& text) {
    device_.hand().tap(input);
    // Selects what the input holds, so that the typing replaces it instead of adding to it.
    device_.hand().pressKey(Qt::Key_A, Qt::ControlModifier);
    device_.hand().type(text);
}

void AppDriver::visit(const DisplayObject& parent,
                      const std::function<void(const std::shared_ptr<DisplayObject>&)>& visitor) {
    for (const auto& child : parent.children()) {
        // A hidden object hides its whole subtree, whatever its children say. Visiting a parent
        // before its children gives the order from back to front; `parent` itself is not visited.
        if (child->visible()) {
            visitor(child);
            visit(*child, visitor);
        }
    }
}

QString AppDriver::situation() const {
    const auto shown = dialog();
    if (!shown) {
        return "the app is at " + path();
    }
    // Through a reference, typeid gives the dialog's actual class; of the pointer it would give
    // the pointer's type.
    const DisplayObject& view = *shown;
    return "the app is at " + path() + " under a " + className(typeid(view)) + " " + texts(&view).join(' ');
}

}  // namespace oblanto::sim
