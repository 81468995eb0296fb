/*
 * Parses and prints W3C date texts under a fixed time zone. The fixture sets TZ for the whole
 * process and restores it afterwards, since texts without a zone and all printed times depend on
 * it.
 */
#include "foundation/utils/date_utils.h"

#include <ctime>

#include "support/device_test.h"

namespace oblanto {
namespace {

class DateUtilsTest : public testing::Test {
protected:
    // Central European rules: one hour ahead of UTC, two from the last Sunday of March to the last
    // Sunday of October.
    DateUtilsTest() { moveTo("CET-1CEST,M3.5.0,M10.5.0/3"); }
    ~DateUtilsTest() override { moveTo(homeZone_); }

    static void moveTo(const QByteArray& zone) {
        zone.isEmpty() ? qunsetenv("TZ") : qputenv("TZ", zone);
        // The C library rereads TZ here; without the call it could keep using the old zone.
        tzset();
    }

    static QDateTime utc(const QString& text) { return QDateTime::fromString(text + "Z", Qt::ISODate); }

private:
    // Initialized before the constructor body changes TZ, so it holds the original value.
    const QByteArray homeZone_ = qgetenv("TZ");
};

TEST_F(DateUtilsTest, ReadsZonesFractionsAndFieldsBeyondTheirRange) {
    // Offsets are subtracted, so 14:03 at +02:00 is 12:03 UTC. Digits after the milliseconds are
    // cut, not rounded. Without a zone the text is local time. Fields out of range carry over:
    // month 13 becomes January 2025, and hour 24 the following day.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-05-05T14:03:09Z", "2024-05-05T14:03:09"},
        {"2024-05-05T14:03:09.5+02:00", "2024-05-05T12:03:09.500"},
        {"2024-05-05T10:00:00.1239-05:30", "2024-05-05T15:30:00.123"},
        {"2024-05-05T14:03", "2024-05-05T12:03:00"},
        {"2024-13-01T24:00:00Z", "2025-01-02T00:00:00"},
        {"2024-03-31T12:00", "2024-03-31T11:00:00"},  // Summer time began that night.
    };
    for (const auto& [text, instant] : cases) {
        EXPECT_EQ(DateUtils::parseIsoDateString(text), utc(instant)) << text;
    }
}

TEST_F(DateUtilsTest, RefusesWhatIsNoDateAndTime) {
    // Time needs hours and minutes, and an offset needs both parts. The last text has the right
    // shape, but its values are too large for a date.
    for (const QString text :
         {"2024-05-05", "2024-05-05T14", "2024-05T14:03", "x-05-05T14:03", "2024-05-05T14:03+2",
          "2024-05-05T14:03:09.x", "2147483647-2147483647-1T0:0"}) {
        const QString message =
            "Unable to parse the string [" + text +
            "] into a date. The internal error was: Error: This date does not conform to W3CDTF.";
        EXPECT_THAT([&] { std::ignore = DateUtils::parseIsoDateString(text); },
                    testing::ThrowsMessage<Error>(message.toStdString()));
    }
}

TEST_F(DateUtilsTest, PrintsLocalTimeWithTheOffsetOfThatInstant) {
    // Late evening in UTC is already the next day locally, so the date changes as well as the
    // hour.
    const QDateTime winter = utc("2024-01-04T23:07:09.750");
    EXPECT_EQ(DateUtils::formatIsoDateString(utc("2024-05-05T12:03:09")), "2024-05-05T14:03:09+02:00");
    EXPECT_EQ(DateUtils::formatIsoDateString(winter), "2024-01-05T00:07:09+01:00");
    EXPECT_EQ(DateUtils::formatShortDateString(winter), "2024-01-05");
    EXPECT_EQ(DateUtils::formatShortTimeString(winter), "00:07");
    EXPECT_TRUE(DateUtils::formatIsoDateString(std::nullopt).isNull());

    // POSIX zones count westward, so this is 3:30 behind UTC: 23:07 becomes 19:37.
    moveTo("NST3:30");
    EXPECT_EQ(DateUtils::formatIsoDateString(winter), "2024-01-04T19:37:09-03:30");
    moveTo("UTC0");
    EXPECT_EQ(DateUtils::formatIsoDateString(winter), "2024-01-04T23:07:09Z");
}

}  // namespace
}  // namespace oblanto
