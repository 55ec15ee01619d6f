/*
 * Decides what an outpost update writes, without touching the database. PlanOutPostUpdate first
 * checks owner, year and earliest time, then keeps the two linked outposts in step: an edit of the
 * paired one takes its time from the leading one, and an edit of the leading one brings a second
 * record for the paired one.
 */
#include "war/outpost/OutPostRules.h"

#include "common/text/Format.h"
#include "common/text/GameTexts.h"

namespace
{

constexpr int FIRST_YEAR = 1970;
constexpr int LAST_YEAR = 2037;
constexpr std::uint8_t INFLUENCE_MONSTERS = 0;

GameDateTime Shifted(GameDateTime time, int days, int hours = 0)
{
    time.AddDateTime(0, 0, days, hours);
    return time;
}

// An outpost held by one of the two influences needs a guild, and one held by monsters must have
// guild 0. Any other influence is refused.
bool HasValidOwner(const OutPostInfoRecord& outpost)
{
    if (outpost.Influence == INFLUENCE_CARTHEN || outpost.Influence == INFLUENCE_OSWYN)
        return outpost.GuildUID != 0;
    return outpost.Influence == INFLUENCE_MONSTERS && outpost.GuildUID == 0;
}

std::string InvalidTimeText(const GameDateTime& earliest, const GameDateTime& time)
{
    return Format("Invalid Time !!\r\nCurrent Time:%s\r\nUpdate Time:%s", earliest.GetDateTimeString(),
                  time.GetDateTimeString());
}

} // namespace

GameDateTime GetPairedWarTime(const GameDateTime& leadingWarTime, GameDateTime now)
{
    // For a leading war on the 10th at 20:00 the limit is the 6th at 19:00. Up to 19:00 that day
    // the result is the 6th at 20:00; from 19:01 it is the 11th at 20:00.
    return Shifted(leadingWarTime, Shifted(leadingWarTime, -4, -1) < WithoutSeconds(now) ? 1 : -4);
}

OutPostUpdate PlanOutPostUpdate(OutPostInfoRecord entered, std::span<const OutPostInfoRecord> stored,
                                const GameDateTime& now)
{
    if (!HasValidOwner(entered))
        return {"OutPost update error !!"};
    if (entered.NextWarTime.Year < FIRST_YEAR || entered.NextWarTime.Year > LAST_YEAR)
        return {Format("Invalid year !!(Support Year:%d~%d)", FIRST_YEAR, LAST_YEAR)};
    if (const GameDateTime earliest = Shifted(now, 0, 1); entered.NextWarTime < earliest)
        return {InvalidTimeText(earliest, entered.NextWarTime)};

    if (entered.OutPostMapIndex == PAIRED_OUTPOST_MAP)
        for (const OutPostInfoRecord& each : stored)
            if (each.OutPostMapIndex == LEADING_OUTPOST_MAP)
                entered.NextWarTime = GetPairedWarTime(each.NextWarTime, now);

    const auto found = std::ranges::find(stored, PAIRED_OUTPOST_MAP, &OutPostInfoRecord::OutPostMapIndex);
    if (entered.OutPostMapIndex != LEADING_OUTPOST_MAP || found == stored.end())
        return {.outpost = entered};

    // Copied from the stored record, so that its owner and flag are written back unchanged and the
    // time alone moves.
    OutPostInfoRecord paired = *found;
    paired.NextWarTime = GetPairedWarTime(entered.NextWarTime, now);
    if (paired.NextWarTime < WithoutSeconds(now))
        return {
            Format("%d OutPost Map %s", PAIRED_OUTPOST_MAP, InvalidTimeText(WithoutSeconds(now), paired.NextWarTime))};
    return {.paired = paired, .outpost = entered};
}
