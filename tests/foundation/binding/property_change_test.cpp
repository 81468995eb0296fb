/*
 * Drives a registry of property listeners and a binder that forwards values to a method of a
 * shared object. In the fixture's tests the listeners append to one string, so a single comparison
 * at the end checks which of them ran, how often and in what order.
 */
#include "foundation/binding/property_change.h"

#include <cmath>

#include "foundation/binding/property_binder.h"
#include "foundation/data/simple_collection.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

constexpr Property<double> kPage{"currentPage"};
constexpr Property<double> kThumb{"currentThumb"};
constexpr Property<Collection<int>> kItems{"items"};

class PropertyChangeTest : public testing::Test {
protected:
    auto note(qint64 id) {
        return [this, id] { heard_ += QString::number(id); };
    }

    PropertyChange property_;
    QString heard_;
    Lifetime lifetime_;
};

TEST_F(PropertyChangeTest, DeliversWhatDiffersOrIsForcedOnceItIsStored) {
    double page = 3;
    property_.add(kPage, lifetime_, [&](const PropertyChangeItem<double>& item) {
        heard_ += StringUtils::format("{0} {1}>{2}={3};", item.name, item.oldValue, item.newValue, page);
    });
    // Equal values stay silent, so the first expected entry comes from the forced call below. The
    // listener prints page at the moment it runs, and 3>4=4 shows that set() stores before it
    // delivers.
    property_.set(kPage, page, 3);
    property_.set(kPage, page, 3, true);
    property_.set(kPage, page, 4);
    // NaN differs from itself, so this counts as a change. change() stores nothing, so page still
    // prints 4.
    property_.change(kPage, NAN, NAN);
    property_.change(kThumb, 1, 2);
    EXPECT_EQ(heard_, "currentPage 3>3=3;currentPage 3>4=4;currentPage NaN>NaN=4;");
}

TEST_F(PropertyChangeTest, ANewCollectionIsAChangeWhateverItHolds) {
    property_.add(kItems, lifetime_, note(1));
    const auto items = collectionOf<int>({1});
    property_.change(kItems, items, items);
    // Equal contents in another collection object count as a change; the same object passed twice
    // does not.
    property_.change(kItems, items, collectionOf<int>({1}));
    EXPECT_EQ(heard_, "1");
}

TEST_F(PropertyChangeTest, TheSameListenerCountsOnceForEachProperty) {
    // The third add repeats the first for the same property and has no effect, so kPage gives 12.
    // kThumb keeps its own listeners and adds the last 1.
    for (const int id : {1, 2, 1}) {
        property_.add(kPage, lifetime_, note(id));
    }
    property_.add(kThumb, lifetime_, note(1));
    property_.change(kPage, 0, 1);
    property_.change(kThumb, 0, 1);
    EXPECT_EQ(heard_, "121");
}

TEST_F(PropertyChangeTest, ARemovalCountsFromTheNextChangeButAnEndedLifetimeAtOnce) {
    Lifetime removed;
    Lifetime ended;
    // Runs first and alters the list during delivery. Listener 1 is still heard in this round,
    // listener 2 is not: 13, then 3, then nothing once all of kPage's listeners are removed.
    property_.add(kPage, lifetime_, [&] {
        property_.remove(kPage, removed);
        ended.end();
    });
    property_.add(kPage, removed, note(1));
    property_.add(kPage, ended, note(2));
    property_.add(kPage, lifetime_, note(3));
    property_.change(kPage, 0, 1);
    property_.change(kPage, 1, 2);
    property_.remove(kPage);
    property_.change(kPage, 2, 3);
    EXPECT_EQ(heard_, "133");
}

TEST(PropertyBinder, SetsThePropertyOnlyWhileItsTargetLives) {
    struct Target {
        void setThumb(int value) { thumb = value; }
        int thumb = 0;
    };
    auto target = std::make_shared<Target>();
    const auto setThumb = PropertyBinder::bind(target, &Target::setThumb);
    setThumb(4);
    EXPECT_EQ(target->thumb, 4);
    // The binding holds no share in its target, so reset() destroys it and the next call must do
    // nothing.
    EXPECT_EQ(target.use_count(), 1);
    target.reset();
    setThumb(5);
}

}  // namespace
}  // namespace oblanto
