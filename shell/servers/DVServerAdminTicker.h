/*
 * Hands the refresh to a tick manager as its every-tick work, with the interval and the clock from
 * the settings.
 */
#pragma once

#include "common/util/Settings.h"
#include "common/util/TickManager.h"

/// Runs the server-management window's refresh, on its own thread.
class CDVServerAdminTicker final : public CTickManager
{
public:
    CDVServerAdminTicker(const Settings& settings, std::function<void()> refresh)
        : CTickManager(settings.refreshInterval, settings.now), m_refresh(std::move(refresh))
    {
    }
    // The thread is stopped here because m_refresh is destroyed before the base class is, and a
    // tick after that would call a dead function.
    ~CDVServerAdminTicker() override { StopThread(); }

private:
    void DoEveryTickWork(const GameDateTime&) override { m_refresh(); }

    void DoTickEvent(const GameDateTime&, const TickEvent&) override {}
    void DoMonthlyWork(const GameDateTime&) override {}
    void DoDailyWork(const GameDateTime&) override {}
    void DoHourlyWork(const GameDateTime&) override {}
    void DoMinutelyWork(const GameDateTime&) override {}
    void DoSecondlyWork(const GameDateTime&) override {}

    std::function<void()> m_refresh;
};
