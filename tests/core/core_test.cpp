/*
 * Builds the app's core on a bare stage and gives the tests short ways into it. startCore() puts a
 * root view on the stage, wires the core to the root's context and maps plain dialogs and empty
 * screens. The helpers find the root and its injector anew at each call, so after a restart they
 * reach the new run.
 */
#include "core/core_test.h"

#include "core/app/core_mappings.h"
#include "core/app/resources.h"
#include "core/localization/app_dictionary.h"
#include "core/modal/i_modal_resolver.h"
#include "core/model/device/device_token.h"
#include "core/navigation/i_view_resolver.h"
#include "core/navigation/segments.h"
#include "core/net/network_state.h"
#include "core/repository/device/i_device_repository.h"
#include "platform/display/stage.h"

namespace oblanto {
namespace {

// The modal resolver is given classes, not objects, so each kind needs a type that can be built
// without arguments.
template <PlainDialog::Kind kKind>
struct DialogOf : PlainDialog {
    DialogOf() : PlainDialog(kKind) {}
};

struct Root : Sprite, IContextView {
    Sprite& itemContainer() override { return *items; }
    Sprite& modalContainer() override { return *modals; }

    std::shared_ptr<Sprite> items = addChild(std::make_shared<Sprite>());
    // Added after the items, so dialogs lie above the screens.
    std::shared_ptr<Sprite> modals = addChild(std::make_shared<Sprite>());
    SignalContext context;
};

Root& root() {
    // Relies on the root being the stage's first child; the cast throws if another view is there.
    return dynamic_cast<Root&>(*Stage::current().childAt(0));
}

}  // namespace

void PlainDialog::close(int value) {
    // The value has to be set before the notice goes out, since whoever is told reads it through
    // response(). The handle must still be held by someone, or lock() gives null.
    answer.value = value;
    subject.lock()->notify();
}

void PlainDialog::choose(const QString& action) {
    const auto chosen = std::ranges::find(args.actions, action, &Action::text);
    ASSERT_NE(chosen, args.actions.end());
    // Runs the action and nothing else; whether the dialog goes is up to the callback.
    chosen->callback();
}

Injector& CoreTest::injector() {
    return root().context.injector();
}

void CoreTest::setOnline(bool online) {
    server().setOnline(online);
    NetworkState::current().start();
    ASSERT_TRUE(waitUntil([&] { return NetworkState::current().online() == online; }));
}

void CoreTest::registerDevice() {
    *get<DeviceToken>() = {
        .authorized = true, .anonymousUuid = "anonymous", .deviceKey = backend().registerDevice()};
    // Saved as well as set, so that the key is there after a restart.
    get<IDeviceRepository>()->save();
    setOnline(true);
}

QString CoreTest::path() {
    return get<IViewResolver>()->currentState().path();
}

std::shared_ptr<PlainDialog> CoreTest::dialog() {
    const auto children = layers().modalContainer().children();
    // Only the topmost view counts. If that is something other than a PlainDialog, such as an
    // overlay, the cast gives null.
    return children.empty() ? nullptr : std::dynamic_pointer_cast<PlainDialog>(children.back());
}

bool CoreTest::showsDialog(PlainDialog::Kind kind) {
    return dialog() && dialog()->kind == kind;
}

// Serves later runs. The constructor calls startCore() itself, as a virtual call from the base
// constructor wouldn't reach this override.
void CoreTest::runStarted() {
    BackendTest::runStarted();
    startCore();
}

void CoreTest::startCore() {
    Resources::setDictionary(std::make_shared<AppDictionary>());
    // The root has to be on the stage first, because root() and injector() look for it there.
    Stage::current().addChild(std::make_shared<Root>());
    mapCore(root().context);
    injector().mapReference<IContextView>(root());

    using enum PlainDialog::Kind;
    const auto modal = get<IModalResolver>();
    modal->mapOverlayClass<Sprite>();
    modal->mapBusyClass<DialogOf<Busy>>();
    modal->mapNoticeClass<DialogOf<Notice>>();
    modal->mapConfirmClass<DialogOf<Confirm>>();
    modal->mapDownloadClass<DialogOf<Download>>();
    for (const char* segment :
         {segments::kLogin, segments::kStart, segments::kInventory, segments::kReader}) {
        get<IViewResolver>()->addMapping<Sprite>(segment);
    }
}

}  // namespace oblanto
