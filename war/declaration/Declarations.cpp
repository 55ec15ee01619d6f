#include "war/declaration/Declarations.h"

#include <algorithm>

const char* GetWarResultString(std::uint8_t result)
{
    constexpr std::uint8_t WIN = 11;
    constexpr std::uint8_t LOSS = 21;
    return result == WIN ? "WIN" : result == LOSS ? "LOSS" : "";
}

bool IsValidStepStart(std::span<const SDECLARATION_OF_WAR> declarations, std::uint8_t step, const GameDateTime& start)
{
    if (step == 1)
        return true;
    const int previousStep = step == CLOSING_WAR_STEP ? 5 : step - 1;
    const auto previous = std::ranges::find(declarations, previousStep, &SDECLARATION_OF_WAR::WarStep);
    return previous == declarations.end() || start >= previous->StepEnd;
}

bool IsValidMothershipWarStart(std::span<const SDECLARATION_OF_WAR> declarations, std::uint8_t influence,
                               std::uint8_t step, const GameDateTime& start)
{
    return std::ranges::all_of(declarations, [&](const SDECLARATION_OF_WAR& each) {
        return each.WarStep != step || each.Influence != influence || (each.StepStart < start && start < each.StepEnd);
    });
}
