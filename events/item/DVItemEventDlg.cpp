/*
 * Lists the item events and lets the operator insert, update or delete them, ask for a reload by
 * the servers, and reset the lucky machines. Opening connects to the database, loads the reference
 * tables and then fills m_events and the grid. Update and delete find the focused row in m_events
 * by its key. After a successful change the list is loaded again, so that the grid follows the
 * database.
 */
#include "events/item/DVItemEventDlg.h"

#include "common/db/VornDBHelper.h"
#include "events/item/ItemEventCells.h"
#include "events/item/SetItemEv.h"

CDVItemEventDlg::CDVItemEventDlg(IToolContext& context, QWidget* owner)
    : CEventListWindow("ITEM EVENT ADMIN TOOL", "You are not have permission !!", context, owner)
{
    Column{
        Share(1, m_grid),
        Group("LuckyMachine Init", Row{"Server Group ID:", m_luckyServerGroup, m_initLuckyMachine, Stretch{}}),
        Row{m_reload, Stretch{}, OkButton()},
    }
        .ApplyTo(this);
    resize(1260, 620);
    m_luckyServerGroup->setCurrentIndex(-1); // Which groups are reset is never left to a default.

    OfferEventMenu([this] { OnInsertEvent(); }, [this] { OnUpdateEvent(); }, [this] { OnDeleteEvent(); });
}

bool CDVItemEventDlg::OnInitDialog()
{
    if (!ConnectGameDatabase(m_db))
        return TellCannotConnect();
    // All three loads run before any result is tested, so one failure does not keep the others
    // from being tried. A failure is only told, and the window still opens.
    const DbResult items = CVornDBHelper::LoadItemInfo(m_db, m_tables.items, Context().GetLocalization());
    const DbResult rares = CVornDBHelper::LoadRareItemInfo(m_db, m_tables.rares, Context().GetLocalization());
    const DbResult servers = CVornDBHelper::GetChannelingServerInfo(m_db, m_tables.channelingServers);
    if (!items || !rares || !servers)
        Tell(this, "DB Execute Error !!(CDVItemEventDlg::OnInitDialog)");
    // Comes after the reference tables, since the cells look up item and rare names in them.
    LoadItemEvents();
    EnableAll({m_reload, m_initLuckyMachine}, Context().IsAdministrator());
    return true;
}

void CDVItemEventDlg::LoadItemEvents()
{
    const CWaitCursor wait;
    m_grid->InitFixedGrid(GetItemEventTitles());
    DbRows<ListedItemEvent> loaded = LoadItemEventList(m_db);
    if (!loaded)
        return Tell(this, "Error");

    // FocusedEvent points into this vector, so a pointer it gave must not be used after a load.
    m_events = std::move(loaded.rows);
    for (const ListedItemEvent& event : m_events)
        m_grid->AppendRow(GetItemEventCells(event, m_tables), event.ItemEventUID);
    m_grid->AutoSizeAll();
    // Tested last, so that the events are listed even so; those affected show "(not loaded)" and
    // cannot be updated.
    if (!std::ranges::all_of(m_events, &ListedItemEvent::subConditionsLoaded))
        Tell(this, "DB Execute Error !!(CDVItemEventDlg::LoadItemEvents)");
}

void CDVItemEventDlg::OnInsertEvent()
{
    CSetItemEv editor(NewItemEvent(Context().Now()), m_tables, Context(), this);
    if (!RunEditor(editor))
        return;
    const SITEM_EVENT_INFO& event = editor.GetEvent();
    if (!CheckCouponEventCount(m_db, event.ItemEventType, 0))
        return Tell(this, "ItemEvent insert error !!, You can't make more coupon event.");

    const DbRows<std::uint32_t> keys = DBInsertItemEvent(m_db, event);
    if (!keys)
        return Tell(this, "ItemEvent insert error !!");
    // An empty result leaves the key at 0, and sub-conditions cannot be stored without a key. An
    // event that has none passes the next test even then.
    const std::uint32_t eventUid = keys.rows.empty() ? 0 : keys.rows.front();
    if (event.UseSubEvent && (eventUid == 0 || !DBInsertItemEventSubType(m_db, eventUid, event)))
        return Tell(this, "ItemEvent insert error _ SubTypeInfo !!");
    LoadItemEvents();
}

void CDVItemEventDlg::OnUpdateEvent()
{
    const ListedItemEvent* listed = FocusedEvent();
    if (!listed)
        return;
    if (listed->EndTime <= Context().Now())
        return Tell(this, "Current events have already been shut down. Please add the new event");
    // An update always stores the sub-conditions, and so would erase those that we do not know.
    if (!listed->subConditionsLoaded)
        return Tell(this, "SubTypeInfo of this event is not loaded, please reopen the tool !!");

    // Kept apart, since BuildItemEvent sets the key of its record to 0 and a load would replace
    // the row that listed points to.
    const std::uint32_t eventUid = listed->ItemEventUID;
    CSetItemEv editor(*listed, m_tables, Context(), this);
    if (!RunEditor(editor))
        return;
    const SITEM_EVENT_INFO& event = editor.GetEvent();
    if (!CheckCouponEventCount(m_db, event.ItemEventType, eventUid))
        return Tell(this, "ItemEvent update error !!, You can't make more coupon event.");
    if (!DBUpdateItemEvent(m_db, eventUid, event))
        return Tell(this, "ItemEvent update error !!");
    // Unlike the insert, this runs even if UseSubEvent is false, so that conditions the operator
    // removed do not stay stored.
    ReloadOrTell(DBInsertItemEventSubType(m_db, eventUid, event), "ItemEvent update error _ SubTypeInfo !!");
}

void CDVItemEventDlg::OnDeleteEvent()
{
    if (const ListedItemEvent* listed = FocusedEvent())
        ReloadOrTell(DBDeleteItemEvent(m_db, listed->ItemEventUID), "ItemEvent delete error !!");
}

void CDVItemEventDlg::OnBnClickedReloadItemEvent()
{
    if (CheckRight() && !Context().SendMsgTypeToPreServer(T_PA_ADMIN_RELOAD_ITEMEV))
        Tell(this, "disconnected from PreServer !!");
}

void CDVItemEventDlg::OnBnClickedInitLuckyMachine()
{
    // The right is checked again after the answer, so that losing it while the question is open
    // stops the reset.
    if (!CheckRight() || !AskYesNo(this, "FieldServer must be shutdown if you want to initialize LuckyMachine.") ||
        !CheckRight())
        return;
    // The constructor selects nothing, so a negative index means that no group was picked.
    if (m_luckyServerGroup->currentIndex() < 0)
        return void(Refuse(m_luckyServerGroup, "ServerGroupID Error!!"));
    if (!ResetLuckyMachine(m_db, m_luckyServerGroup->Value()))
        Tell(this, "DB Execute Error !!(CDVItemEventDlg::OnBnClickedInitLuckyMachine)");
}
