/*
 * Maps a signal to a command in a context, dispatches it, and reads from the shared store what
 * each part did. The command gets the signal's values first and then its injected service.
 */
#include "platform/injection/signal_context.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

struct IStore {
    virtual ~IStore() = default;
    QStringList entries;
};
struct Store : IStore {};

struct Service {
    explicit Service(std::shared_ptr<IStore> injected) : store(std::move(injected)) {}
    void postConstruct() const { store->entries << "service"; }
    std::shared_ptr<IStore> store;
};

struct SaveSignal : Signal<QString, int> {};

struct SaveCommand {
    SaveCommand(const QString& text, int count, const std::shared_ptr<Service>& injected, Injector&)
        : entry(text.repeated(count)), service(injected) {}
    void execute() const { service->store->entries << entry; }
    QString entry;
    std::shared_ptr<Service> service;
};

TEST(Injector, EachDispatchRunsANewCommandWithItsValuesAndDependencies) {
    SignalContext context;
    Injector& injector = context.injector();
    injector.mapSingleton<IStore, Store>();
    injector.mapClass<Service>();
    // Each dispatch builds its own command, and with it a new service.
    context.mapCommand<SaveSignal, SaveCommand>();

    injector.get<SaveSignal>()->dispatch("a", 2);
    injector.get<SaveSignal>()->dispatch("b", 1);

    // The store is a singleton, so both services and both commands write to one list. Each
    // "service" comes from postConstruct, before the command's own entry, and "aa" is "a" repeated
    // twice.
    EXPECT_THAT(injector.get<IStore>()->entries, testing::ElementsAre("service", "aa", "service", "b"));
}

TEST(Injector, AMissingMappingFailsTheCreationAndNamesTheType) {
    Injector injector;
    EXPECT_THAT([&] { (void)injector.create<Service>(); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("IStore")));
}

}  // namespace
}  // namespace oblanto
