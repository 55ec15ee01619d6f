#pragma once

#include "events/happyhour/RateFields.h"
#include "events/shared/EventWidgets.h"

/// Edits a copy of the happy-hour event of the PC rooms.
class CSetPCBangHappyEv : public CDialogBase
{
public:
    CSetPCBangHappyEv(const SHAPPY_HOUR_EVENT& event, const GameDateTime& now, QWidget* owner);

    const SHAPPY_HOUR_EVENT& GetEvent() const { return m_event; }

private:
    void OnOK() override;

    SHAPPY_HOUR_EVENT m_event;

    PeriodFields m_period{"period"};
    CRateFields m_rates;
};
