/*
 * Loads the daily points of two sides, and works out for a given day their shares, the weaker side
 * and its buff. GetBestDays picks the days that follow and ranks them once for each side; DayCells
 * averages the top of each ranking and turns the result into the texts of one row.
 */
#include "logs/power/CombatPower.h"

namespace
{

constexpr int FOLLOWING_DAYS = 14;
constexpr std::int64_t AVERAGED_DAYS = 7;
// In per cent: the lead that earns no buff, and the greatest buff.
constexpr std::int64_t TOLERATED_LEAD = 15;
constexpr std::int64_t MAX_BUFF = 30;

// Expects the best days first. With fewer than seven it divides by what there is: 20, 20 and 10
// give 50 / 3 = 16. No days give 0.
std::int64_t Average(const CombatPowerDays& best, std::int32_t SCombatPowerDay::*point)
{
    const std::int64_t count = std::min<std::int64_t>(std::ssize(best), AVERAGED_DAYS);
    std::int64_t sum = 0;
    for (std::int64_t i = 0; i < count; ++i)
        sum += best[i].*point;
    return count == 0 ? 0 : sum / count;
}

std::int64_t Percent(std::int64_t part, std::int64_t total)
{
    // The fraction is cut off, so shares of 1 and 2 in 3 show as 33 and 66, which do not add up to
    // 100.
    return total == 0 ? 0 : static_cast<std::int64_t>(static_cast<double>(part) / static_cast<double>(total) * 100);
}

} // namespace

DbRows<SCombatPowerDay> LoadCombatPower(CODBCStatement& db, const Period& period, std::int32_t& lastShown)
{
    return db.Call("{? = call dbo.vorn_GetCombatPowerFromTOOL(?,?)}", ReturnValue{lastShown}, period.start, period.end)
        .Rows<SCombatPowerDay>(
            [](CDbColumns& bind, SCombatPowerDay& day) { bind(day.date, day.number, day.osnPoint, day.cruPoint); });
}

BestDays GetBestDays(const CombatPowerDays& days, const SCombatPowerDay& day)
{
    BestDays best;
    std::ranges::copy_if(days, std::back_inserter(best.osn), [&](const SCombatPowerDay& other) {
        // Widened first, so the subtraction cannot overflow. Day 10 takes days 11 to 24, and not
        // itself.
        const std::int64_t distance = std::int64_t{other.number} - day.number;
        return distance >= 1 && distance <= FOLLOWING_DAYS;
    });
    best.cru = best.osn;
    std::ranges::stable_sort(best.osn, std::greater(), &SCombatPowerDay::osnPoint);
    std::ranges::stable_sort(best.cru, std::greater(), &SCombatPowerDay::cruPoint);
    return best;
}

std::string DateText(const SCombatPowerDay& day)
{
    return Format("%04u-%02u-%02u", day.date.Year, day.date.Month, day.date.Day);
}

std::vector<std::string> DayCells(const SCombatPowerDay& day, const BestDays& best)
{
    const std::int64_t cru = Average(best.cru, &SCombatPowerDay::cruPoint);
    const std::int64_t osn = Average(best.osn, &SCombatPowerDay::osnPoint);
    const std::int64_t total = cru + osn;
    // With cru 700 and osn 300 the lead is 40 per cent, which less 15 gives a buff of 25. A lead
    // of 80 would give 65 and is held at 30; one of 15 or less gives 0.
    const auto buff = std::clamp<std::int64_t>(std::abs(Percent(osn - cru, total)) - TOLERATED_LEAD, 0, MAX_BUFF);
    // The side named before the buff is the one with the lower average. A tie names OSN, with a
    // buff of 0.
    return {DateText(day),
            std::to_string(cru),
            std::to_string(osn),
            std::to_string(total),
            Format("%d%%", Percent(cru, total)),
            Format("%d%%", Percent(osn, total)),
            osn <= cru ? "OSN" : "CRU",
            Format("%d%%", buff)};
}
