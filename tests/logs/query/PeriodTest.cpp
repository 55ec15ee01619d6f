/*
 * Moving a time by seconds follows the time that really passes, so across a change of summer time
 * the clock shows another hour. The zone object at the top of each test sets the zone that this
 * depends on.
 */
#include "logs/query/Period.h"

#include "tests/support/Basics.h"

TEST(Period, CountsInSecondsSoThatSummerTimeMovesTheHour)
{
    const CFixedTimeZone zone(CFixedTimeZone::CENTRAL_EUROPE); // In 2008 from 30 March to 26 October.
    struct Case
    {
        GameDateTime time;
        std::int64_t seconds;
        GameDateTime moved;
    };
    const std::vector<Case> cases{
        {{2008, 8, 28, 12}, -ONE_DAY, {2008, 8, 27, 12}},
        // The night of 30 March has 23 hours, and that of 26 October 25.
        {{2008, 3, 31, 0, 30}, -ONE_DAY, {2008, 3, 29, 23, 30}},
        {{2008, 10, 27, 0, 30}, -ONE_DAY, {2008, 10, 26, 1, 30}},
        {{2008, 4, 2}, -ONE_WEEK, {2008, 3, 25, 23}},
        {{2008, 4, 2}, ONE_WEEK, {2008, 4, 9}},
        {{2008, 10, 22}, ONE_WEEK, {2008, 10, 28, 23}},
        {{2008, 12, 31, 23, 59, 59}, 1, {2009, 1, 1}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(AddSeconds(each.time, each.seconds), each.moved) << each.time.GetDateTimeString() << each.seconds;
}

TEST(Period, TheDefaultsStartADaysSecondsBeforeNow)
{
    const CFixedTimeZone zone(CFixedTimeZone::CENTRAL_EUROPE);
    const GameDateTime now(2008, 3, 31, 0, 30);
    // 86400 seconds before 00:30 on 31 March it was 23:30 on 29 March, because the night between
    // has 23 hours. The period therefore starts on the 29th and touches three dates.
    const Period whole = LastTwoDays(now);
    EXPECT_EQ(whole.start, GameDateTime(2008, 3, 29));
    EXPECT_EQ(whole.end, GameDateTime(2008, 3, 31, 23, 59, 59));
    const Period since = SinceThisTimeYesterday(now);
    // Only the day comes from that earlier moment; the time of day stays that of now, 00:30.
    EXPECT_EQ(since.start, GameDateTime(2008, 3, 29, 0, 30));
    EXPECT_EQ(since.end, now);
}
