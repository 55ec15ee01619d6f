/*
 * Fits a day's summon counts to its window and to the maps, then draws the times and the maps that
 * get them. NormalizeDay has to run before PlanSummons, which relies on counts that the window can
 * hold. All randomness comes from the caller's source, which advances with each draw.
 */
#include "war/strategy/SummonPlan.h"

#include <algorithm>

namespace
{

constexpr int SUMMON_GAP = 1800; ///< Seconds.

int SecondOfDay(const GameDateTime& time)
{
    return time.Hour * 3600 + time.Minute * 60;
}

int Draw31Bits(const RandomSource& random)
{
    // 12, 12 and 7 bits make 31, so the result is never negative and can be used with %.
    const std::uint32_t low = random() & 0xFFF;
    const std::uint32_t middle = random() & 0xFFF;
    const std::uint32_t high = random() & 0x7F;
    return static_cast<int>(low | middle << 12 | high << 24);
}

/// The window is cut into equal slots, and each time is drawn from its slot but for the last 30 minutes.
std::vector<GameDateTime> DrawTimes(const SRENEWAL_STRATEGYPOINT_SUMMON_TIME& day, const GameDateTime& today,
                                    const RandomSource& random)
{
    const int count = day.CRUCount + day.OSNCount;
    if (count == 0)
        return {};
    const int start = SecondOfDay(day.Start);
    // For 18:00 ~ 21:00 and 3 summons, a slot is 3600 seconds and the leeway 1800, so the second
    // time falls between 19:00 and 19:30. With no leeway the times lie exactly 30 minutes apart.
    const int leeway = std::max((SecondOfDay(day.End) - start) / count - SUMMON_GAP, 0);

    std::vector<GameDateTime> times;
    for (int slot = 0; slot < count; ++slot)
    {
        const int second = start + slot * (leeway + SUMMON_GAP) + Draw31Bits(random) % (leeway + 1);
        times.emplace_back(today.Year, today.Month, today.Day, second / 3600, second / 60 % 60, second % 60);
    }
    return times;
}

} // namespace

int GetCountLimit(std::span<const SSTRATEGYPOINT_MAP_INFLUENCE> maps)
{
    const auto cruMaps = std::ranges::count_if(maps, &SSTRATEGYPOINT_MAP_INFLUENCE::IsCRU);
    return static_cast<int>(std::min(cruMaps, std::ssize(maps) - cruMaps));
}

void NormalizeDay(SRENEWAL_STRATEGYPOINT_SUMMON_TIME& day, int countLimit, const RandomSource& random)
{
    if (SecondOfDay(day.End) < SecondOfDay(day.Start))
    {
        // Such a day gets nothing, and so draws no coin either.
        day.Start = day.End;
        day.CRUCount = day.OSNCount = 0;
        return;
    }
    // Rounded up, since a summon needs only its start inside the window: 18:00 ~ 19:10 holds 3, at
    // 18:00, 18:30 and 19:00. Equal ends hold none.
    const int slotCount = (SecondOfDay(day.End) - SecondOfDay(day.Start) + SUMMON_GAP - 1) / SUMMON_GAP;

    int cru = day.CRUCount;
    int osn = day.OSNCount;
    if (cru + osn > slotCount)
    {
        const bool cruIsFavoured = cru == osn ? Draw31Bits(random) % 2 == 1 : cru > osn;
        int& larger = cruIsFavoured ? cru : osn;
        int& smaller = cruIsFavoured ? osn : cru;
        // The smaller count keeps up to half the slots and the larger takes the rest: in 4 slots
        // 6:1 becomes 3:1, and in 5 slots 4:3 becomes 3:2.
        smaller = std::min(smaller, slotCount / 2);
        larger = slotCount - smaller;
    }
    // Slots freed by this limit are not passed to the other nation.
    day.CRUCount = static_cast<std::uint8_t>(std::min(cru, countLimit));
    day.OSNCount = static_cast<std::uint8_t>(std::min(osn, countLimit));
}

std::vector<SSTRATEGYPOINT_SUMMON_INFO> PlanSummons(const SRENEWAL_STRATEGYPOINT_SUMMON_TIME& day,
                                                    std::span<const SSTRATEGYPOINT_MAP_INFLUENCE> maps,
                                                    const GameDateTime& today, const RandomSource& random)
{
    const std::vector<GameDateTime> times = DrawTimes(day, today, random);

    std::vector shuffled(maps.begin(), maps.end());
    for (std::size_t i = 1; i < shuffled.size(); ++i)
        std::swap(shuffled[i], shuffled[Draw31Bits(random) % (i + 1)]);

    std::vector<SSTRATEGYPOINT_SUMMON_INFO> plan;
    auto time = times.begin();
    int cruLeft = day.CRUCount;
    int osnLeft = day.OSNCount;
    for (const SSTRATEGYPOINT_MAP_INFLUENCE& map : shuffled)
    {
        int& left = map.IsCRU() ? cruLeft : osnLeft;
        // times has one entry for each summon counted, and time advances only when one is used, so
        // it cannot run past the end.
        if (left-- > 0)
            plan.push_back({.MapIndex = map.MapIndex, .SummonFlag = 1, .SummonTime = *time++, .SummonState = 1});
        else
            plan.push_back({.MapIndex = map.MapIndex});
    }
    return plan;
}
