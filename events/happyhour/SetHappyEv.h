/*
 * Declares a dialog whose fields are created with it, filled on initialisation and read back into
 * its event on OK.
 */
#pragma once

#include "events/happyhour/RateFields.h"
#include "events/shared/EventWidgets.h"
#include "events/shared/ServerGroupField.h"

/// Edits a copy of a weekly happy hour.
class CSetHappyEv : public CDialogBase
{
public:
    CSetHappyEv(const SHAPPY_HOUR_EVENT& event, QWidget* owner);

    // Meant for use after the dialog was accepted, as a refused OK can leave the event partly
    // updated. The reference lasts only as long as the dialog.
    const SHAPPY_HOUR_EVENT& GetEvent() const { return m_event; }

private:
    bool OnInitDialog() override;
    void OnOK() override;

    SHAPPY_HOUR_EVENT m_event;

    CServerGroupField* m_serverGroup = new CServerGroupField;
    CChoiceField* m_influence = new CChoiceField("influenceChoice");
    CChoiceField* m_day = new CChoiceField("dayChoice");
    PeriodFields m_hours{"hours", CDateTimeField::TimeOnly};
    CNumberField<std::int32_t>* m_minLevel = new CNumberField<std::int32_t>("minLevelEdit");
    CNumberField<std::int32_t>* m_maxLevel = new CNumberField<std::int32_t>("maxLevelEdit");
    CRateFields m_rates;
};
