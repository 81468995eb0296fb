/*
 * Checks small helpers for text, numbers, colours, objects and identifiers with literal inputs and
 * results. They share no state, so the tests stand alone and most of them need no fixture. The
 * cases concentrate on the edges: absent values, odd braces, overflow and blank keys.
 */
#include <QRegularExpression>
#include <QSet>
#include <cmath>

#include "foundation/utils/color_utils.h"
#include "foundation/utils/crypto_utils.h"
#include "foundation/utils/number_utils.h"
#include "foundation/utils/object_utils.h"
#include "foundation/utils/pair.h"
#include "foundation/utils/string_utils.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

TEST(Format, FillsPlaceholdersInOnePass) {
    // An inserted {1} is not expanded again, and {01} means argument 1.
    EXPECT_EQ(StringUtils::format("{0}{01}{0}", "{1}", 2.5), "{1}2.5{1}");
    // A placeholder is digits directly between two braces. Anything else, including an unclosed
    // brace, stays as it is.
    EXPECT_EQ(StringUtils::format("{ {0} } {a} {} {{0}} {0", 7), "{ 7 } {a} {} {7} {0");
}

TEST(Format, PrintsWhatIsAbsentAsNullWhereFormatStringLeavesThePlaceholder) {
    // The last index exceeds the range of int and has no argument. format() prints null for it,
    // while formatString() keeps the placeholder, as it also does for 0, NaN and false.
    const QString pattern = "{0} {1} {2} {3} {4} {5} {6} {99999999999}";
    const std::optional<QString> absent;
    EXPECT_EQ(StringUtils::format(pattern, "", absent, 0, NAN, false, true, QStringList()),
              "null null 0 NaN false true  null");
    EXPECT_EQ(formatString(pattern, "", absent, 0, NAN, false, true, QStringList()),
              "{0} {1} {2} {3} {4} true  {99999999999}");
    EXPECT_EQ(printedForm(Pair{"take", 30}), "take=30");
}

TEST(StringUtils, TrimsAndSplits) {
    // The no-break space is not trimmed, unlike tabs and line breaks.
    EXPECT_EQ(StringUtils::trim(" \ta b\u00a0\r\n"), "a b\u00a0");
    // The second argument is a set of characters to strip, not a prefix.
    EXPECT_EQ(StringUtils::trimLeft(", .a.", ",. "), "a.");
    EXPECT_EQ(StringUtils::trimRight(".a ...", ",. "), ".a");
    EXPECT_EQ(StringUtils::trimRight("..", "."), "");
    // Pieces are trimmed and blank ones dropped.
    EXPECT_EQ(StringUtils::delimit(" a; ;b;", ";"), QStringList({"a", "b"}));
    EXPECT_EQ(StringUtils::normalizeLineEndings("a\r\nb\rc"), "a\nb\rc");
}

TEST(NumberUtils, ReadsAnyTextAsAWholeNumber) {
    // Fractions are cut toward zero, a leading 0 does not mean octal, and large values wrap at 32
    // bits, so 4294967295 becomes -1. Text that is not entirely a number gives 0.
    const std::pair<const char*, int> cases[] = {
        {"7", 7}, {" -7.9\n", -7}, {"+1e3", 1000}, {"0xFCaf21", 0xfcaf21}, {"010", 10}, {"4294967295", -1},
        {"", 0},  {"12px", 0},     {"--1", 0},     {"1,000", 0},           {"inf", 0},  {"1e300", 0}};
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(NumberUtils::toInt32(text), number) << text;
    }
    EXPECT_EQ(NumberUtils::toNumber(".79"), 0.79);
    EXPECT_TRUE(std::isnan(NumberUtils::toNumber("wide")));
}

TEST(ColorUtils, PadsToSixDigits) {
    EXPECT_EQ(ColorUtils::colorToHtmlHexString(0xff), "#0000ff");
}

TEST(ObjectUtils, NamesValuesByKeyOrElseByIndex) {
    ObjectUtils::Object<int> object{{"kept", 9}, {"a", 0}};
    // The first value overwrites a. The second has a blank key and the third has none, so they are
    // stored under their indexes 1 and 2, and kept stays untouched.
    ObjectUtils::initObjectFromArray(object, {1, 2, 3}, {"a", ""});
    EXPECT_EQ(object, (ObjectUtils::Object<int>{{"kept", 9}, {"a", 1}, {"1", 2}, {"2", 3}}));
}

TEST(CryptoUtils, MakesDistinctVersion4Identifiers) {
    // The fixed 4 is the version, and the digit from 8, 9, a or b marks the variant.
    const QRegularExpression form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString uuid = CryptoUtils::getAnonymousUuid();
        ASSERT_TRUE(form.match(uuid).hasMatch()) << qPrintable(uuid);
        seen << uuid;
    }
    EXPECT_EQ(seen.size(), 200);
}

}  // namespace
}  // namespace oblanto
