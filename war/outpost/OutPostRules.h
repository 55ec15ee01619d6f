#pragma once

#include "common/db/GameRecords.h"

#include <span>

// The next war of one outpost always follows from that of another.
inline constexpr std::int32_t LEADING_OUTPOST_MAP = 6016;
inline constexpr std::int32_t PAIRED_OUTPOST_MAP = 4303;

/// Four days before the leading outpost's war, or, when that is less than an hour away, the day after it.
GameDateTime GetPairedWarTime(const GameDateTime& leadingWarTime, GameDateTime now);

/// What is to be written for an outpost as the operator has entered it.
struct OutPostUpdate
{
    std::string refusal;                     ///< If there is one, nothing is written.
    std::optional<OutPostInfoRecord> paired; ///< Goes first.
    OutPostInfoRecord outpost;
};

OutPostUpdate PlanOutPostUpdate(OutPostInfoRecord entered, std::span<const OutPostInfoRecord> stored,
                                const GameDateTime& now);
