#pragma once

#include "common/util/LockedVector.h"
#include "events/happyhour/RateFields.h"
#include "events/shared/EventListWindow.h"

/// The weekly happy hours, the period in which each influence has them, and the event of the PC rooms.
class CDVHappyHourEventAdminDlg : public CEventListWindow
{
public:
    CDVHappyHourEventAdminDlg(IToolContext& context, QWidget* owner);

private:
    bool OnInitDialog() override;
    void Reload() override { LoadHappyHourEvents(); }

    void OnInsertEvent();
    void OnUpdateEvent();
    void OnDeleteEvent();
    void DBUpdateEventPeriod(std::uint8_t influence);
    void OnBnClickedUpdatePCBangEvent();
    void OnBnClickedReloadHappyHourEvent();

    void LoadHappyHourEvents();
    void ShowEvent(const SHAPPY_HOUR_EVENT& event);
    const SHAPPY_HOUR_EVENT* FocusedEvent() const { return FindEvent(m_events, &SHAPPY_HOUR_EVENT::EventUID); }

    // Each tells the operator why it gives false.
    bool CheckLoaded();
    bool CheckHappyHourEvent(const SHAPPY_HOUR_EVENT& event);

    QPushButton* AdminButton(const QString& name, const char* text, std::function<void()> run);

    CLockedVector<SHAPPY_HOUR_EVENT> m_events;
    SHAPPY_HOUR_EVENT m_pcBangEvent;
    bool m_loaded = false;

    std::map<std::uint8_t, PeriodFields> m_periods; ///< By influence.
    PeriodFields m_pcBangPeriod{"pcBang"};
    CRateFields m_pcBangRates;
    std::vector<QPushButton*> m_adminButtons;
};
