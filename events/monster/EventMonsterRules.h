#pragma once

#include "common/db/GameRecords.h"

/// The bits of `ExceptMonster`: the kinds of monster that summon none.
struct MonsterException
{
    std::uint32_t bit;
    const char* name; ///< Of its check box.
    const char* text;
};

inline constexpr std::array<MonsterException, 3> MONSTER_EXCEPTIONS{{
    {1, "exceptObjectCheck", "Except Object Monster"},
    {2, "exceptInfluenceCheck", "Except Influence Monster"},
    {4, "exceptNotAttackCheck", "Except Not Attack Monster"},
}};

/// For one day from now, and with every exception.
EventMonsterRecord NewEventMonster(const GameDateTime& now);

/// What the operator is told, if the event will not do. The probability is given as typed, which the record's field
/// may be too narrow for.
std::optional<std::string> CheckEventMonster(const EventMonsterRecord& event, std::int32_t probability,
                                             const MonsterList& monsters);
/// Of a probability that has passed the check.
std::int16_t ToStoredProbability(std::int32_t probability);

std::vector<const char*> GetEventMonsterTitles();
std::vector<std::string> GetEventMonsterCells(const EventMonsterRecord& event, const MonsterList& monsters);
