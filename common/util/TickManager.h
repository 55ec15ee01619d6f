#pragma once

#include "common/util/GameDateTime.h"
#include "common/util/VornThread.h"

#include <array>
#include <functional>
#include <map>

/// A timer on a thread of its own. The first tick comes one interval after CreateThread.
class CTickManager : public CVornThread
{
public:
    using TickEvent = std::array<std::int32_t, 5>; ///< Its meaning is up to the timer that adds it.

    CTickManager(std::chrono::milliseconds interval, std::function<GameDateTime()> clock);
    ~CTickManager() override;

protected:
    void AddTickEvent(const GameDateTime& due, const TickEvent& event);

    // On the timer's thread, in this order. The last five run when their field differs from the previous tick's.
    virtual void DoTickEvent(const GameDateTime& now, const TickEvent& event) = 0;
    virtual void DoEveryTickWork(const GameDateTime& now) = 0;
    virtual void DoMonthlyWork(const GameDateTime& now) = 0;
    virtual void DoDailyWork(const GameDateTime& now) = 0;
    virtual void DoHourlyWork(const GameDateTime& now) = 0;
    virtual void DoMinutelyWork(const GameDateTime& now) = 0;
    virtual void DoSecondlyWork(const GameDateTime& now) = 0;

private:
    int ThreadWorker() final;
    void CheckTickEvent(const GameDateTime& now);

    const std::chrono::milliseconds m_interval;
    const std::function<GameDateTime()> m_clock;
    GameDateTime m_lastTick;
    std::mutex m_eventLock;
    std::multimap<GameDateTime, TickEvent> m_events;
};
