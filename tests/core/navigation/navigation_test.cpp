/*
 * Checks navigation paths as plain values first, and then the resolver that turns a path into a
 * stack of screens. Each segment of a path is one child of the item container, the first at the
 * bottom. The fixture maps the segments "a", "b" and "c" to a screen that knows its name and
 * records its disposal, so a test can tell which views stayed, which were made anew and in what
 * order they went. Transitions take time, so the stack is read after the clock has moved.
 */
#include "core/core_test.h"
#include "core/navigation/i_view_resolver.h"
#include "core/navigation/transitions.h"
#include "core/signals/navigation_signals.h"
#include "foundation/interfaces/i_disposable.h"
#include "platform/display/stage.h"

namespace oblanto {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

NavigationState state(const char* path) {
    return NavigationState::create(path);
}

TEST(NavigationState, NormalisesAndTrims) {
    // Letters become small, a run of spaces becomes one hyphen and repeated slashes become one.
    EXPECT_EQ(state("//Two  Words//*").path(), "/two-words/*/");
    EXPECT_EQ(state("").path(), "/");
    // A mask fills wildcards by position. The mask has one segment here, so the second wildcard
    // stays.
    EXPECT_EQ(state("*/*/x").mask(state("start")).path(), "/start/*/x/");

    NavigationState path = state("a/b/c");
    // A negative length drops segments from the end: -1 on three segments leaves two. Asking for 3
    // afterwards would lengthen the path, which is refused.
    path.setLength(-1);
    EXPECT_EQ(path.path(), "/a/b/");
    EXPECT_THROW(path.setLength(3), ArgumentError);
}

TEST(NavigationState, ComparesSegmentBySegment) {
    // Subtracting gives what is left of the first path once the second is taken off its front, and
    // nothing when the second is not its start. The text "null" stands for no result, as opposed
    // to "/", which is an empty path.
    const struct {
        const char *a, *b, *rest, *overlaps, *differences;
    } cases[] = {
        {"reader/thumbs", "reader", "/thumbs/", "/reader/", "/thumbs/"},
        {"reader", "reader/thumbs", "null", "/reader/", "/"},
        {"start", "*", "/", "null", "null"},
        {"start", "", "/start/", "null", "null"},
        {"a/x/c", "b/x/c", "null", "/x/c/", "/c/"},
    };
    for (const auto& [a, b, rest, overlaps, differences] : cases) {
        SCOPED_TRACE(std::string(a) + " against " + b);
        const auto text = [](const auto& result) { return result ? result->path() : "null"; };
        EXPECT_EQ(text(state(a).subtract(state(b))), rest);
        EXPECT_EQ(text(state(a).getOverlaps(state(b))), overlaps);
        EXPECT_EQ(text(state(a).getDifferences(state(b))), differences);
    }
}

struct NamedScreen : Sprite, IInitializable<QString>, IDisposable {
    // The list is shared with the fixture, so the names remain readable after the screens are
    // gone.
    explicit NamedScreen(std::shared_ptr<QStringList> disposedNames) : disposed(std::move(disposedNames)) {}
    void initialize(const QString& given) override { name = given; }
    void dispose() override { disposed->append(name); }

    QString name;
    std::shared_ptr<QStringList> disposed;
};

struct ViewResolverTest : CoreTest {
    ViewResolverTest() {
        injector().mapValue(disposed);
        // Each segment gets its own name as the default argument, which a request without
        // arguments falls back on. A different name in a result therefore proves that the
        // arguments of a request arrived.
        for (const QString segment : {"a", "b", "c"}) {
            views().addMapping<NamedScreen>(segment, ViewArguments::of(segment));
        }
    }

    IViewResolver& views() { return *get<IViewResolver>(); }

    // Waits out the default fade and lists the stack from bottom to top. A child that is not a
    // named screen counts as "empty", and each child must have ended fully opaque.
    QStringList settledScreens() {
        advance(250ms);
        QStringList names;
        for (const auto& child : layers().itemContainer().children()) {
            const auto screen = std::dynamic_pointer_cast<NamedScreen>(child);
            names << (screen ? screen->name : "empty");
            EXPECT_EQ(child->alpha(), 1);
        }
        return names;
    }

    std::shared_ptr<QStringList> disposed = std::make_shared<QStringList>();
};

TEST_F(ViewResolverTest, PanelsComeAndGoOverTheScreenThatStays) {
    views().request("a");
    // There is no earlier state to go back to yet, so this must leave "a" in place.
    views().retrace();
    // The wildcard stands for the segment now showing, so "a" stays and "b" opens above it.
    get<RequestSignal>()->dispatch({"*/b", {ViewArguments::of(QString("first b"))}});
    EXPECT_THAT(settledScreens(), ElementsAre("a", "first b"));

    views().request("*/c");
    // Normalised, this is the path already showing. The request is ignored along with its
    // argument, and it adds no step to the history, which the single retrace below relies on.
    views().request("/A/c/", {ViewArguments::of(QString("dropped"))});
    EXPECT_THAT(settledScreens(), ElementsAre("a", "c"));

    // The earlier "b" was disposed of, so a new one is made with the argument remembered from the
    // first request.
    get<RetraceSignal>()->dispatch();
    EXPECT_THAT(settledScreens(), ElementsAre("a", "first b"));
    views().request("c");
    EXPECT_THAT(settledScreens(), ElementsAre("c"));
    EXPECT_THAT(*disposed, ElementsAre("first b", "c", "a", "first b"));
}

TEST_F(ViewResolverTest, AScreenThatComesBackWhileFadingOutStays) {
    views().request("a");
    views().request("b");
    // Short of the full fade, so "a" is still on its way out when it is called back and must not
    // be disposed of.
    advance(100ms);
    views().retrace();

    EXPECT_THAT(settledScreens(), ElementsAre("a"));
    EXPECT_THAT(*disposed, ElementsAre("b"));
}

TEST_F(ViewResolverTest, AScreenThatCannotBeMadeIsLoggedAndLeftEmpty) {
    views().request("a");
    // The two segments fail for different reasons: the first has no mapping, and the second gets a
    // number where its screen takes a string. Each still leaves a placeholder, so the stack keeps
    // one child per segment.
    views().request("unmapped/b", {ViewArguments::of(42)});

    EXPECT_THAT(settledScreens(), ElementsAre("empty", "empty"));
    EXPECT_THAT(logText().toStdString(), HasSubstr("Failed to create view for segment [unmapped]: "));
    EXPECT_THAT(logText().toStdString(), HasSubstr("Failed to create view for segment [b]: "));
}

TEST_F(ViewResolverTest, ARegisteredTransitionReplacesTheFade) {
    views().addTransition({"b", "a"}).tweenInBy(Transitions::inVertical).tweenOutBy(Transitions::outVertical);
    views().request("a/b");
    const auto panel = layers().itemContainer().childAt(1);
    // Read before the clock moves: the panel starts just below the stage and slides up to 0.
    EXPECT_EQ(panel->y(), Stage::current().stageHeight());
    advance(600ms);
    EXPECT_EQ(panel->y(), 0);

    views().request("a");
    advance(600ms);
    EXPECT_EQ(panel->parent(), nullptr);
}

}  // namespace
}  // namespace oblanto
