#pragma once

#include "common/util/GameDateTime.h"

#include <span>

/// One step of one nation's declaration of war.
struct SDECLARATION_OF_WAR
{
    std::uint8_t Influence = 0;
    std::uint8_t WarStep = 0;
    std::int32_t NCP = 0;
    std::int32_t MothershipNum = 0;
    std::int32_t MothershipMap = 0;
    GameDateTime StepStart;
    GameDateTime StepEnd;
    GameDateTime MothershipWarStart;
    GameDateTime MothershipWarEnd;
    std::uint8_t SelectCount = 0;
    bool GiveUp = false;
    std::uint8_t Result = 0;
};

/// The time of the week in which no war can be declared. Of the two times only the time of day counts.
struct SDECLARATION_OF_WAR_FORBID_TIME
{
    std::uint32_t DayOfWeek = 0;
    GameDateTime ForbidStart;
    GameDateTime ForbidEnd;
};

/// The step that follows step 5.
inline constexpr std::uint8_t CLOSING_WAR_STEP = 99;

const char* GetWarResultString(std::uint8_t result);

/// A step may not start before the one before it has ended.
bool IsValidStepStart(std::span<const SDECLARATION_OF_WAR> declarations, std::uint8_t step, const GameDateTime& start);
/// A mothership war starts strictly inside its step.
bool IsValidMothershipWarStart(std::span<const SDECLARATION_OF_WAR> declarations, std::uint8_t influence,
                               std::uint8_t step, const GameDateTime& start);
