/*
 * Waits one interval at a time on the worker thread, reads the clock once per tick, and passes
 * that same time first to the due events and then to the hooks, so that all work of a tick agrees
 * on the time.
 */
#include "common/util/TickManager.h"

#include <vector>

CTickManager::CTickManager(std::chrono::milliseconds interval, std::function<GameDateTime()> clock)
    : m_interval(interval), m_clock(std::move(clock))
{
}

CTickManager::~CTickManager()
{
    StopThread();
}

void CTickManager::AddTickEvent(const GameDateTime& due, const TickEvent& event)
{
    const std::scoped_lock lock(m_eventLock);
    m_events.emplace(due, event);
}

int CTickManager::ThreadWorker()
{
    constexpr int EXIT_CODE = 5;
    while (!WaitEvent(m_interval))
    {
        const GameDateTime now = m_clock();
        CheckTickEvent(now);
        DoEveryTickWork(now);
        // The fields are compared one by one: from 10:59:59 to 11:00:00 the hour, minute and
        // second hooks run, the day and month hooks do not.
        if (now.Month != m_lastTick.Month)
            DoMonthlyWork(now);
        if (now.Day != m_lastTick.Day)
            DoDailyWork(now);
        if (now.Hour != m_lastTick.Hour)
            DoHourlyWork(now);
        if (now.Minute != m_lastTick.Minute)
            DoMinutelyWork(now);
        if (now.Second != m_lastTick.Second)
            DoSecondlyWork(now);
        m_lastTick = now;
    }
    return EXIT_CODE;
}

void CTickManager::CheckTickEvent(const GameDateTime& now)
{
    std::vector<std::pair<GameDateTime, TickEvent>> due;
    {
        const std::scoped_lock lock(m_eventLock);
        // upper_bound also takes in the events due exactly now.
        const auto later = m_events.upper_bound(now);
        due.assign(m_events.begin(), later);
        m_events.erase(m_events.begin(), later);
    }
    // Outside the lock, so that a hook may add events.
    for (const auto& [time, event] : due)
        DoTickEvent(now, event);
}
