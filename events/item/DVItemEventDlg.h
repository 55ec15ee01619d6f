/*
 * Declares the window that holds the listed item events, the reference tables for their names and
 * the database actions on them.
 */
#pragma once

#include "common/util/LockedVector.h"
#include "events/item/ItemEventStore.h"
#include "events/shared/EventListWindow.h"
#include "events/shared/ServerGroupField.h"

/// The item events, and the reset of the lucky machines.
class CDVItemEventDlg : public CEventListWindow
{
public:
    CDVItemEventDlg(IToolContext& context, QWidget* owner);

private:
    bool OnInitDialog() override;
    void Reload() override { LoadItemEvents(); }

    void OnInsertEvent();
    void OnUpdateEvent();
    void OnDeleteEvent();
    void OnBnClickedReloadItemEvent();
    void OnBnClickedInitLuckyMachine();

    void LoadItemEvents();
    // Can be null, which the callers test. The result points into m_events, so it must not be kept
    // over a load.
    const ListedItemEvent* FocusedEvent() const { return FindEvent(m_events, &ListedItemEvent::ItemEventUID); }

    // Filled once in OnInitDialog, then read by the cells and handed to the editor.
    ItemEventTables m_tables;
    CLockedVector<ListedItemEvent> m_events;

    CServerGroupField* m_luckyServerGroup = new CServerGroupField;
    QPushButton* m_initLuckyMachine = Button("luckyMachineButton", "InitOK", [this] { OnBnClickedInitLuckyMachine(); });
    QPushButton* m_reload =
        Button("reloadButton", "AllServerGroup reload Item Event", [this] { OnBnClickedReloadItemEvent(); });
};
