/*
 * Checks that tracing prints only for objects that were given a description, and that type tests
 * look at an object's real class.
 */
#include "foundation/utils/trace_utils.h"

#include "foundation/utils/type.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

struct Traced : Owner {};

using TraceUtilsTest = DeviceTest;

TEST_F(TraceUtilsTest, TracesOnlyDescribedObjectsAndKeepsNoneAlive) {
    const auto described = std::make_shared<Traced>();
    const auto other = std::make_shared<Traced>();
    testing::internal::CaptureStderr();
    // other was not added, so its trace prints nothing. The use count below stays at 1 because
    // tracing takes no share in the object.
    TraceUtils::current().add(*described, "list").traceFor(*described, "draw", 2).traceFor(*other, "silent");
    EXPECT_EQ(described.use_count(), 1);
    TraceUtils::current().remove(*described).traceFor(*described, "silent");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "list draw 2\n");
}

TEST(Type, LooksAtWhatAnObjectIsAndNotAtHowItIsDeclared) {
    const Traced traced;
    // The reference is declared as Owner, but the object behind it is a Traced, and that decides.
    // The two-type form further down is settled at compile time.
    EXPECT_TRUE(Type::isType<Traced>(static_cast<const Owner&>(traced)));
    EXPECT_FALSE(Type::isType<Traced>(Owner()));
    static_assert(Type::isType<Traced, Owner>() && Type::isType<Owner, Owner>() &&
                  !Type::isType<Owner, Traced>());
}

}  // namespace
}  // namespace oblanto
