/*
 * Checks the planning of a day's summons without a window or a database. NormalizeDay first cuts
 * the counts to what the day can hold, and PlanSummons then spreads them over maps and times. Both
 * take their random numbers from a function passed in, so a test can fix the draws or repeat a
 * seed.
 */
#include "war/strategy/SummonPlan.h"

#include "tests/support/Basics.h"

#include <random>
#include <set>

namespace
{

SRENEWAL_STRATEGYPOINT_SUMMON_TIME DayOf(int minutes, int cru, int osn)
{
    // The window opens at 18:00, so 70 minutes end at 19:10 and -60 at 17:00.
    const int end = 18 * 60 + minutes;
    // The start carries 45 seconds that planning has to ignore: the times expected below count
    // from 18:00:00.
    return {0,
            {0, 0, 0, 18, 0, 45},
            {0, 0, 0, end / 60, end % 60},
            static_cast<std::uint8_t>(cru),
            static_cast<std::uint8_t>(osn)};
}

TEST(SummonPlan, CountsAreCutToTheWindowAndToTheLimit)
{
    const struct
    {
        // A window takes one summon for each 30 minutes begun, so 70 minutes take three. Both
        // kinds share them evenly, and what one leaves the other may use. If both want the odd
        // one, an odd draw gives it to CRU. The limit holds for each kind on its own.
        int minutes, cru, osn, limit;
        std::uint32_t draw;
        std::pair<int, int> expected;
    } cases[] = {
        {70, 3, 3, 9, 1, {2, 1}},  {70, 3, 3, 9, 2, {1, 2}},  {70, 5, 1, 9, 0, {2, 1}},  {70, 1, 4, 9, 0, {1, 2}},
        {150, 4, 9, 9, 0, {2, 3}}, {150, 9, 0, 9, 0, {5, 0}}, {60, 1, 1, 9, 0, {1, 1}},  {300, 3, 3, 2, 0, {2, 2}},
        {0, 1, 1, 9, 1, {0, 0}},   {-60, 2, 1, 9, 0, {0, 0}}, {-60, 2, 2, 9, 1, {0, 0}}, {1, 255, 255, 9, 1, {1, 0}},
    };
    for (const auto& each : cases)
    {
        auto day = DayOf(each.minutes, each.cru, each.osn);
        int draws = 0;
        NormalizeDay(day, each.limit, [&] { return ++draws, each.draw; });
        EXPECT_EQ((std::pair<int, int>(day.CRUCount, day.OSNCount)), each.expected) << &each - cases;
        // A window that ends before it starts has its start moved back to its end, here 17:00.
        EXPECT_EQ(day.Start.Hour, each.minutes < 0 ? 17 : 18);
        // A day that ends before it starts is emptied without a coin, which would change the rest of the plan.
        EXPECT_TRUE(each.minutes >= 0 || draws == 0) << &each - cases;
    }
}

TEST(SummonPlan, ThreeDrawsMakeOneTime)
{
    // 0x7F << 24 | 0x456 << 12 | 0x123 is 2135253283, which leaves 290 when divided by 1801.
    const std::array<std::uint32_t, 3> draws{0x7123, 0x7456, 0x7FFF};
    // A fourth draw would make at() throw, so one time costs exactly three. The 290 seconds are 4
    // minutes and 50 seconds after 18:00.
    std::size_t next = 0;
    const std::vector<SSTRATEGYPOINT_MAP_INFLUENCE> maps{{1, "", 1000}};
    const auto plan = PlanSummons(DayOf(60, 1, 0), maps, {2024, 6, 5}, [&] { return draws.at(next++); });
    EXPECT_EQ(plan.at(0).SummonTime.GetDateTimeString(), "2024-06-05 18:04:50");
}

TEST(SummonPlan, EveryPlanKeepsItsDistancesAndItsCounts)
{
    std::vector<SSTRATEGYPOINT_MAP_INFLUENCE> maps;
    // Five maps of one influence and six of the other; the index alone tells them apart in the
    // counts below.
    for (std::uint16_t index = 0; index < 11; ++index)
        maps.push_back({index, "", index < 5 ? 1500 : 2000});
    std::set<int> everFirst;

    for (unsigned seed = 0; seed < 2000; ++seed)
    {
        SCOPED_TRACE(seed);
        const RandomSource random = std::mt19937(seed);
        // At most 359 minutes, so the window closes by 23:59 on the same day.
        const int minutes = static_cast<int>(random() % 360);
        auto day = DayOf(minutes, static_cast<int>(random() % 8), static_cast<int>(random() % 8));
        NormalizeDay(day, GetCountLimit(maps), random);

        std::set<int> seen;
        std::array<int, 2> counts{};
        int earliest = 18 * 3600;
        for (const SSTRATEGYPOINT_SUMMON_INFO& summon : PlanSummons(day, maps, {2024, 6, 5, 12}, random))
        {
            seen.insert(summon.MapIndex);
            const GameDateTime& time = summon.SummonTime;
            ASSERT_EQ(summon.SummonState, summon.SummonFlag);
            // A map without a summon is still listed, with an empty time whose day is 0.
            ASSERT_EQ(time.Day, summon.SummonFlag ? 5 : 0);
            if (!summon.SummonFlag)
                continue;
            if (counts == std::array{0, 0})
                everFirst.insert(summon.MapIndex);
            ++counts[summon.MapIndex < 5 ? 0 : 1];
            const int second = time.Hour * 3600 + time.Minute * 60 + time.Second;
            ASSERT_GE(second, earliest);
            ASSERT_LT(second, 18 * 3600 + minutes * 60);
            // The next summon may come half an hour later at the earliest. This also requires the
            // plan to list its summons in order of time.
            earliest = second + 1800;
        }
        ASSERT_THAT(seen, SizeIs(maps.size()));
        ASSERT_THAT(counts, ElementsAre(day.CRUCount, day.OSNCount));
    }
    // Over all seeds every map opened a plan at least once, so none is left out of the first
    // place.
    EXPECT_THAT(everFirst, SizeIs(maps.size()));
}

} // namespace
