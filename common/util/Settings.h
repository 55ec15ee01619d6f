#pragma once

#include "common/util/Deployment.h"
#include "common/util/GameDateTime.h"
#include "common/util/Platform.h"

#include <chrono>
#include <cstdint>
#include <functional>

inline constexpr std::uint16_t PRESERVER_PORT = 15100;
inline constexpr std::uint16_t ZANTHE_MONITOR_PORT = 15198;

/// What the program takes from its surroundings. Only tests change anything but the deployment.
struct Settings
{
    Deployment deployment;

    std::uint16_t preServerPort = PRESERVER_PORT;
    std::uint16_t monitorPort = ZANTHE_MONITOR_PORT;
    std::uint16_t worldRankingLivePort = 1433;
    std::uint16_t worldRankingTestPort = 9979;

    std::chrono::milliseconds keepAliveInterval{60'000};
    std::chrono::milliseconds refreshInterval{30'000};
    /// Scales the waits that give a server or the operator a moment.
    double pauseScale = 1;

    /// Both clocks may be read from any thread.
    std::function<GameDateTime()> now = GameDateTime::Now;
    std::function<std::uint64_t()> tickCount = platform::TickCount;
};
