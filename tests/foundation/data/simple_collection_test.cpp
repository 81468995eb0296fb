/*
 * Applies a series of edits to a collection built over a shared vector, then compares the recorded
 * changes with what the vector holds.
 */
#include "foundation/data/simple_collection.h"

#include "foundation/utils/printed_form.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

TEST(SimpleCollection, WorksOnTheGivenArrayAndReportsEachChange) {
    using Kind = CollectionChangeKind;
    using Change = std::tuple<Kind, int, int, QString>;
    const auto array = std::make_shared<std::vector<int>>(std::vector{1});
    SimpleCollection<int> collection(array);
    std::vector<Change> changes;
    Lifetime lifetime;
    collection.collectionChange().add(lifetime, [&](const CollectionChange<int>& change) {
        changes.emplace_back(change.kind, change.location, change.oldLocation, printedForm(change.items));
    });

    // The contents go from 1 to 1,3 to 1,2,3 to 1,2,4 and, after removeItemAt(0), to 2,4.
    collection.addItem(3);
    collection.addItemAt(2, 1);
    EXPECT_EQ(collection.setItemAt(4, 2), 3);
    EXPECT_EQ(collection.removeItemAt(0), 1);
    // An index past the end yields no item but is still reported, as a Remove at 7 without items.
    EXPECT_EQ(collection.removeItemAt(7), std::nullopt);
    EXPECT_EQ(collection.getItemIndex(4), 1);
    collection.removeAll();

    EXPECT_EQ(collection.getItemAt(0), std::nullopt);
    // removeAll() empties the collection but leaves the given array as it was. Its Reset carries
    // the former items, with -1 for both locations.
    EXPECT_EQ(*array, std::vector({2, 4}));
    EXPECT_EQ(changes, (std::vector<Change>{{Kind::Add, 1, -1, "3"},
                                            {Kind::Add, 1, -1, "2"},
                                            {Kind::Replace, 2, 2, "4"},
                                            {Kind::Remove, 0, 0, "1"},
                                            {Kind::Remove, 7, 7, ""},
                                            {Kind::Reset, -1, -1, "2,4"}}));
}

}  // namespace
}  // namespace oblanto
