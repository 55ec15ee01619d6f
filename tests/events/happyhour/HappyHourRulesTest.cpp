/*
 * Checks the happy hour rules as plain functions, with no window or database. Each case alters one
 * valid candidate, which is then checked against a single stored event; an empty string means that
 * it was accepted.
 */
#include "events/happyhour/HappyHourRules.h"

#include "tests/support/Basics.h"

#include <cmath>

namespace
{

using Event = SHAPPY_HOUR_EVENT;

GameDateTime At(int hour, int minute = 0)
{
    return {2030, 5, 31, hour, minute};
}

std::string Check(const std::function<void(Event&)>& change)
{
    Event candidate{.ServerGroupID = 10061,
                    .DayOfWeek = 6,
                    .StartTime = At(13),
                    .EndTime = At(14),
                    .EXPRate = 1,
                    .InfluenceType = 2,
                    .MinLevel = 1,
                    .MaxLevel = 115};
    // Copied before the change, so a case alters the candidate alone. The stored event is years
    // older but has the same day of the week, so the two can only conflict by time of day.
    Event stored = candidate;
    stored.EventUID = 7;
    stored.StartTime = {2020, 1, 4, 10, 0};
    stored.EndTime = {2020, 1, 4, 12, 0};
    change(candidate);
    const char* refusal = CheckHappyHourEvent(candidate, {&stored, 1});
    return refusal ? refusal : "";
}

} // namespace

TEST(HappyHourRules, ChecksLevelsRatesAndTimes)
{
    EXPECT_EQ(Check([](Event&) {}), "");
    EXPECT_EQ(Check([](Event& e) { e.EXPRate = -1; }), "All HappyHourEvent Rate is default values !!");
    EXPECT_EQ(Check([](Event& e) { e.MinLevel = 0; }), "Please Check Minlevel");
    EXPECT_EQ(Check([](Event& e) { e.MinLevel = 50, e.MaxLevel = 40; }), "Please Check Minlevel");
    EXPECT_EQ(Check([](Event& e) { e.MaxLevel = 116; }), "Please Check Maxlevel");
    EXPECT_EQ(Check([](Event& e) { e.EndTime = e.StartTime; }), "End Time must more then Start Time !!");

    // Upper limits in the order of HAPPY_HOUR_RATES, since both are read with the same index.
    const std::array<float, 14> bounds{10, 10, 1, 5, 5, 3, 10, 10, 10, 1, 1, 1, 0.5F, 0.5F};
    for (std::size_t i = 0; i < bounds.size(); ++i)
    {
        const HappyHourRate& rate = HAPPY_HOUR_RATES[i];
        // SPIRate is set first so that, when EXPRate is under test, another rate is still set and
        // the refusal is not the one for all defaults. When SPIRate itself is tested, the value
        // overwrites the 1.
        const auto with = [&](float value) { return Check([&](Event& e) { e.SPIRate = 1, e.*rate.field = value; }); };
        EXPECT_EQ(with(bounds[i]), "") << rate.label;
        // The next float above the limit, a value just below zero, and NaN, for which every
        // ordered comparison is false.
        for (const float value : {std::nextafter(bounds[i], 99.0F), -0.1F, NAN})
            EXPECT_EQ(with(value), rate.refusal);
    }
}

TEST(HappyHourRules, EventsThatMeetOrTouchConflict)
{
    const auto conflicts = [](GameDateTime start, GameDateTime end, const std::function<void(Event&)>& change = {}) {
        return "Start Time or End Time error !!" == Check([&](Event& e) {
                   e.StartTime = start;
                   e.EndTime = end;
                   if (change)
                       change(e);
               });
    };
    // The stored event runs from 10:00 to 12:00 and both ends belong to it: a start at 12:00
    // conflicts, one at 12:01 does not.
    EXPECT_TRUE(conflicts(At(12), At(14)));
    EXPECT_TRUE(conflicts(At(8), At(10)));
    EXPECT_TRUE(conflicts(At(10), At(11)));
    // Server group 0 conflicts with an event of group 10061, whereas influence 255 below does not
    // conflict with influence 2.
    EXPECT_TRUE(conflicts(At(9), At(13), [](Event& e) { e.ServerGroupID = 0; }));
    EXPECT_FALSE(conflicts(At(12, 1), At(14)));
    EXPECT_FALSE(conflicts(At(8), At(9, 59)));
    EXPECT_FALSE(conflicts(At(9), At(13), [](Event& e) { e.ServerGroupID = 10062; }));
    EXPECT_FALSE(conflicts(At(9), At(13), [](Event& e) { e.DayOfWeek = 5; }));
    EXPECT_FALSE(conflicts(At(9), At(13), [](Event& e) { e.InfluenceType = 255; }));
    EXPECT_FALSE(conflicts(At(9), At(13), [](Event& e) { e.EventUID = 7; }));
}
