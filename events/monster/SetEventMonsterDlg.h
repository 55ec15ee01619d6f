/*
 * Declares the dialog that edits one event monster. It never writes to the database: the caller
 * runs it, then takes the edited copy from GetEvent.
 */
#pragma once

#include "events/monster/EventMonsterRules.h"
#include "events/shared/EventWidgets.h"
#include "events/shared/ServerGroupField.h"

/// Edits a copy of an event monster.
class CSetEventMonsterDlg : public CDialogBase
{
public:
    CSetEventMonsterDlg(const EventMonsterRecord& event, const MonsterList& monsters, QWidget* owner);

    // Use it only after the dialog ended with OK, as a refused attempt may have left some typed
    // values in the copy.
    const EventMonsterRecord& GetEvent() const { return m_event; }

private:
    bool OnInitDialog() override;
    void OnOK() override;

    EventMonsterRecord m_event;
    // Not a copy, so the list must outlive the dialog.
    const MonsterList& m_monsters;

    CServerGroupField* m_serverGroup = new CServerGroupField;
    PeriodFields m_period{"period"};
    CNumberField<std::uint16_t>* m_map = new CNumberField<std::uint16_t>("mapEdit");
    CNumberField<std::uint8_t>* m_minLevel = new CNumberField<std::uint8_t>("minLevelEdit");
    CNumberField<std::uint8_t>* m_maxLevel = new CNumberField<std::uint8_t>("maxLevelEdit");
    std::map<std::uint32_t, QCheckBox*> m_exceptions; ///< By bit.
    CNumberField<std::int32_t>* m_monster = new CNumberField<std::int32_t>("monsterEdit");
    CNumberField<std::int32_t>* m_count = new CNumberField<std::int32_t>("countEdit");
    CNumberField<std::int32_t>* m_delay = new CNumberField<std::int32_t>("delayEdit");
    // Wider than the record's field, so that a number too large for it still reaches the check.
    CNumberField<std::int32_t>* m_probability = new CNumberField<std::int32_t>("probabilityEdit");
};
