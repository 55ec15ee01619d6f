/*
 * Holds the rules for event monsters apart from window and database: the defaults of a new one,
 * the check of an edited one, and its texts for the grid. The probability is checked as it was
 * entered and only afterwards narrowed for storage.
 */
#include "events/monster/EventMonsterRules.h"

#include "common/text/Format.h"
#include "events/shared/EventRules.h"

#include <QDate>

namespace
{

constexpr std::int32_t MAX_MONSTER_COUNT = 100;
constexpr std::int32_t MAX_DELAY_SECONDS = 600;
// Probabilities count in ten-thousandths, so 2500 is one in four.
constexpr std::int32_t CERTAIN = 10000;

const MonsterListRecord* FindMonster(const MonsterList& monsters, std::int32_t number)
{
    return FindRecord(monsters, &MonsterListRecord::MonsterUnitKind, number);
}

} // namespace

EventMonsterRecord NewEventMonster(const GameDateTime& now)
{
    // QDate carries over the end of a month or year: an event made on 31 December ends on 1
    // January, at the same time of day.
    const QDate tomorrow = QDate(now.Year, now.Month, now.Day).addDays(1);
    EventMonsterRecord event{.StartTime = now,
                             .EndTime = CombineDateAndTime({tomorrow.year(), tomorrow.month(), tomorrow.day()}, now)};
    // A new event starts with every exception of the table set.
    for (const MonsterException& exception : MONSTER_EXCEPTIONS)
        event.ExceptMonster |= exception.bit;
    return event;
}

std::optional<std::string> CheckEventMonster(const EventMonsterRecord& event, std::int32_t probability,
                                             const MonsterList& monsters)
{
    // An event that ends at the moment it starts is refused too.
    if (event.StartTime >= event.EndTime)
        return "Invalid period !!";
    // A maximum of 0 means no upper limit: 20 to 0 passes, 20 to 10 is refused, and 20 to 20
    // passes.
    if (event.ReqMaxLevel != 0 && event.ReqMinLevel > event.ReqMaxLevel)
        return "Invalid range level !!";
    if (event.MonsterNum == 0 || !FindMonster(monsters, event.MonsterNum))
        return Format("Invalid MonsterNum(%d) !!", event.MonsterNum);
    if (event.MonsterCount < 1 || event.MonsterCount > MAX_MONSTER_COUNT)
        return "Invalid MonsterCount !!";
    if (event.DelayTime < 1 || event.DelayTime > MAX_DELAY_SECONDS)
        return Format("Invalid DelayTime !!(1 ~ %d)", MAX_DELAY_SECONDS);
    if (probability < 0 || probability > CERTAIN)
        return "Invalid Probability !!(0 ~ 10000)";
    return std::nullopt;
}

std::int16_t ToStoredProbability(std::int32_t probability)
{
    // 10000 becomes 9999, and lower values stay as they are. Nothing limits the value from below,
    // so CheckEventMonster has to refuse negative ones first.
    return static_cast<std::int16_t>(std::min(probability, CERTAIN - 1));
}

std::vector<const char*> GetEventMonsterTitles()
{
    // The titles and the cells of GetEventMonsterCells are matched by position alone, so a new
    // column has to go into the same place in both.
    return {"EventMonsterUID", "ServerGroupID", "StartDate",  "EndDate",      "MapIndex",       "ReqMinLevel",
            "ReqMaxLevel",     "ExceptMonster", "MonsterNum", "MonsterCount", "DelayTime(Sec)", "Probability(Prob10K)"};
}

std::vector<std::string> GetEventMonsterCells(const EventMonsterRecord& event, const MonsterList& monsters)
{
    using std::to_string;
    const MonsterListRecord* monster = FindMonster(monsters, event.MonsterNum);
    return {to_string(event.EventMonsterUID),
            to_string(event.ServerGroupID),
            event.StartTime.GetDateTimeString(),
            event.EndTime.GetDateTimeString(),
            to_string(event.MapIndex),
            to_string(event.ReqMinLevel),
            to_string(event.ReqMaxLevel),
            to_string(event.ExceptMonster),
            monster ? Format("%d(%s)", event.MonsterNum, monster->MonsterName)
                    : Format("%d(Unknown Monster)", event.MonsterNum),
            to_string(event.MonsterCount),
            to_string(event.DelayTime),
            to_string(event.Probability)};
}
