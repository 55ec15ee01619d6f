/*
 * Holds the window that manages event monsters; it keeps the loaded records, while the base class
 * brings the grid and the handling of results.
 */
#pragma once

#include "common/db/GameRecords.h"
#include "common/util/LockedVector.h"
#include "events/shared/EventListWindow.h"

/// The monsters that the servers summon during an event.
class CEventMonsterManagementDlg : public CEventListWindow
{
public:
    CEventMonsterManagementDlg(IToolContext& context, QWidget* owner);

private:
    bool OnInitDialog() override;
    void Reload() override { LoadEventMonsterFromDB_(); }

    void OnNMRClickGridEventMonster(int row, int column);
    void OnBnClickedAddEventMonster();
    void OnAddEventMonster();
    void OnModifyEventMonster();
    void OnDeleteEventMonster();

    void InitEventMonsterGrid();
    void LoadEventMonsterFromDB_();
    /// Tells the operator why it gives null.
    const EventMonsterRecord* GetSelectedEventMonster();

    // Loaded once, when the window opens. Reloading renews the events but not these.
    MonsterList m_monsters;
    CLockedVector<EventMonsterRecord> m_events;

    // Goes through the handler that checks the right, unlike the menu, which has checked it before
    // it opens.
    QPushButton* m_add = Button("addButton", "Add EventMonster", [this] { OnBnClickedAddEventMonster(); });
};
