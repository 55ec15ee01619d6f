/*
 * Lists the event monsters in a grid and lets an operator with the right add, change or delete
 * them. Each grid row carries the key of its event, and the key of the focused row leads back to
 * the record in m_events. Changes go from the editor straight to the database, and their result
 * goes to ReloadOrTell with the message for a failure.
 */
#include "events/monster/EventMonsterManagementDlg.h"

#include "events/monster/EventMonsterStore.h"
#include "events/monster/SetEventMonsterDlg.h"

CEventMonsterManagementDlg::CEventMonsterManagementDlg(IToolContext& context, QWidget* owner)
    : CEventListWindow("EventMonster Management", "Permission denied !!", context, owner)
{
    Column{
        m_grid,
        Row{m_add, Button("reloadButton", "Reload", [this] { LoadEventMonsterFromDB_(); }), Stretch{}, OkButton()},
    }
        .ApplyTo(this);
    resize(1260, 520);

    connect(m_grid, &CGridCtrl::RightClicked, this, &CEventMonsterManagementDlg::OnNMRClickGridEventMonster);
}

bool CEventMonsterManagementDlg::OnInitDialog()
{
    m_add->setEnabled(Context().IsAdministrator());
    InitEventMonsterGrid();
    if (!ConnectGameDatabase(m_db))
    {
        TellDatabaseNotConnected();
        return true; // This window opens even so.
    }
    // The monsters only supply names and numbers to check against, so the events are listed even
    // if this fails. A number without a record then appears as an unknown monster.
    if (!CVornDBHelper::LoadMonsterInfo(m_db, m_monsters, Context().GetLocalization()))
        Tell(this, "DB Execute Error !!(CEventMonsterManagementDlg::OnInitDialog)");
    LoadEventMonsterFromDB_();
    return true;
}

void CEventMonsterManagementDlg::InitEventMonsterGrid()
{
    m_grid->InitGrid(GetEventMonsterTitles());
    m_grid->SetEditable(false);
}

void CEventMonsterManagementDlg::LoadEventMonsterFromDB_()
{
    const CWaitCursor wait;
    // The grid and the list start anew before the query, so after a failure there are no old
    // events left to pick.
    InitEventMonsterGrid();
    m_events.clear();
    if (!CVornDBHelper::LoadEventMonster(m_events, m_db))
        return Tell(this, "[Error] LoadEventMonsterFromDB_ LoadEventMonster error !!");
    for (const EventMonsterRecord& event : m_events)
        m_grid->AppendRow(GetEventMonsterCells(event, m_monsters), event.EventMonsterUID);
    m_grid->AutoSizeAll();
}

const EventMonsterRecord* CEventMonsterManagementDlg::GetSelectedEventMonster()
{
    // No focused key and a key of 0 both mean that nothing is selected. A key that m_events lacks
    // gets the other message, which asks for a reload.
    const bool selected = FocusedKey().value_or(0) != 0;
    const EventMonsterRecord* event = selected ? FindEvent(m_events, &EventMonsterRecord::EventMonsterUID) : nullptr;
    if (!event)
        Tell(this, selected ? "Please, reload EventMonsters !!" : "Please, select valid item !!");
    return event;
}

void CEventMonsterManagementDlg::OnNMRClickGridEventMonster(int row, int column)
{
    // Row 0 gets no menu. The actions below do not check the right again, so every way to them has
    // to do so first, as the handler of the add button does.
    if (CheckRight() && row != 0)
        ShowRowMenu({row, column}, {{"Add EventMonster", [this] { OnAddEventMonster(); }},
                                    {"Modify EventMonster", [this] { OnModifyEventMonster(); }},
                                    {"Delete EventMonster", [this] { OnDeleteEventMonster(); }}});
}

void CEventMonsterManagementDlg::OnBnClickedAddEventMonster()
{
    if (CheckRight())
        OnAddEventMonster();
}

void CEventMonsterManagementDlg::OnAddEventMonster()
{
    CSetEventMonsterDlg editor(NewEventMonster(Context().Now()), m_monsters, this);
    // Nothing is stored unless the editor was accepted.
    if (RunEditor(editor))
        ReloadOrTell(DBInsertEventMonster(m_db, editor.GetEvent()), "EventMonster insert error !!");
}

void CEventMonsterManagementDlg::OnModifyEventMonster()
{
    const EventMonsterRecord* event = GetSelectedEventMonster();
    if (!event)
        return;
    CSetEventMonsterDlg editor(*event, m_monsters, this);
    if (RunEditor(editor))
        ReloadOrTell(DBUpdateEventMonster(m_db, editor.GetEvent()), "EventMonster update error !!");
}

void CEventMonsterManagementDlg::OnDeleteEventMonster()
{
    // The delete is an argument, so it has run before ReloadOrTell begins. The pointer leads into
    // m_events, which a reload clears, and must not be used after that.
    if (const EventMonsterRecord* event = GetSelectedEventMonster())
        ReloadOrTell(DBDeleteEventMonster(m_db, event->EventMonsterUID), "EventMonster delete error !!");
}
