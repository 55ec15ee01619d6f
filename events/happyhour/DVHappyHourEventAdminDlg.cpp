/*
 * Administers three kinds of happy hour that share one record type: weekly events in the grid, one
 * period for each influence, and the PC room event. LoadHappyHourEvents reads them all and
 * ShowEvent sends each to its widgets by DayOfWeek. Inserts, updates and PC room changes go
 * through an editor and CheckHappyHourEvent before they are stored. The game servers are told of
 * changes only by the separate reload button.
 */
#include "events/happyhour/DVHappyHourEventAdminDlg.h"

#include "events/happyhour/HappyHourStore.h"
#include "events/happyhour/SetHappyEv.h"
#include "events/happyhour/SetPCBangHappyEv.h"

namespace
{

// One line of the period form. The influence is the key in m_periods, and the name also begins the
// button's name, as in "mrnPeriodButton".
struct PeriodRow
{
    InfluenceFlag influence;
    const char* name;
    const char* label;
};

constexpr PeriodRow PERIOD_ROWS[] = {
    {INFLUENCE_NEUTRAL, "normal", "Normal Influence HappyHourEvnet Period :"},
    {INFLUENCE_CARTHEN, "mrn", "MRN Influence HappyHourEvnet Period :"},
    {INFLUENCE_OSWYN, "osn", "OSN Influence HappyHourEvnet Period :"},
    {INFLUENCE_ALL, "all", "All Influence HappyHourEvnet Period :"},
};

/// The servers do not answer a reload; this gives them a moment for it.
constexpr std::chrono::milliseconds RELOAD_WAIT{1000};

} // namespace

CDVHappyHourEventAdminDlg::CDVHappyHourEventAdminDlg(IToolContext& context, QWidget* owner)
    : CEventListWindow("HAPPY HOUR EVENT ADMIN TOOL", "You don't have permission for this action !!", context, owner)
{
    const GameDateTime now = context.Now();
    std::vector<std::vector<LayoutItem>> periods;
    for (const PeriodRow& row : PERIOD_ROWS)
    {
        // Builds the fields inside the map, where their address stays the same as further entries
        // are added.
        const PeriodFields& period = m_periods.try_emplace(row.influence, row.name).first->second;
        period.SetValues(now, now);
        // Capturing the row by reference is sound only because PERIOD_ROWS has static storage and
        // outlives the buttons; a local table would leave the reference dangling.
        QPushButton* update = AdminButton(QString(row.name) + "PeriodButton", "Update period",
                                          [this, &row] { DBUpdateEventPeriod(row.influence); });
        periods.push_back({row.label, Row{period.start, "~", period.end, update, Stretch{}}});
    }
    m_pcBangPeriod.SetValues(now, now);
    // The PC room period is changed in its own editor; these two fields merely show what was
    // loaded.
    MakeDisplayOnly(m_pcBangPeriod.start);
    MakeDisplayOnly(m_pcBangPeriod.end);

    Column{
        Form(periods),
        Share(1, m_grid),
        Group("PCBang HappyHourEvent", Column{Row{"Period :", m_pcBangPeriod.AsRow(),
                                                  AdminButton("updatePCBangButton", "Update PCBang HappyHourEvent",
                                                              [this] { OnBnClickedUpdatePCBangEvent(); })},
                                              m_pcBangRates.ForDisplay()}),
        Row{AdminButton("reloadButton", "AllServerGroup reload HappyHourEvent",
                        [this] { OnBnClickedReloadHappyHourEvent(); }),
            Button("reloadPCBangListButton", "AllServerGroup reload PCbang List",
                   [this] { Tell(this, "Not Update Button"); }),
            Stretch{}, OkButton()},
    }
        .ApplyTo(this);
    resize(1260, 760);

    OfferEventMenu([this] { OnInsertEvent(); }, [this] { OnUpdateEvent(); }, [this] { OnDeleteEvent(); });
}

// Wraps the action so that it runs only if CheckRight agrees at the moment of the press, and
// records the button so that OnInitDialog can enable or disable it. A button made with plain
// Button gets neither.
QPushButton* CDVHappyHourEventAdminDlg::AdminButton(const QString& name, const char* text, std::function<void()> run)
{
    return m_adminButtons.emplace_back(Button(name, text, [this, run = std::move(run)] {
        if (CheckRight())
            run();
    }));
}

bool CDVHappyHourEventAdminDlg::OnInitDialog()
{
    if (!ConnectGameDatabase(m_db))
        return TellCannotConnect();
    LoadHappyHourEvents();
    for (QPushButton* button : m_adminButtons)
        button->setEnabled(Context().IsAdministrator());
    return true;
}

// Runs at the start and again after changes. When it fails, the grid has only its titles, m_events
// keeps its former contents, and m_loaded is false, which makes CheckLoaded refuse further work.
void CDVHappyHourEventAdminDlg::LoadHappyHourEvents()
{
    const CWaitCursor wait;
    m_grid->InitFixedGrid(GetHappyHourTitles());
    DbRows<SHAPPY_HOUR_EVENT> loaded = LoadHappyHours(m_db);
    m_loaded = static_cast<bool>(loaded);
    if (!m_loaded)
        return Tell(this, "Error");

    m_events = std::move(loaded.rows);
    // Resets the PC room event first, so that if no such row is stored the editor starts from a
    // blank event for all levels and not from an earlier one.
    m_pcBangEvent = ForEveryLevel({});
    for (const SHAPPY_HOUR_EVENT& event : m_events)
        ShowEvent(event);
    m_pcBangRates.Show(m_pcBangEvent);
    m_grid->AutoSizeAll();
}

// Weekly rows go to the grid, period rows to the pickers of their influence, and the PC room row
// to its own fields. A period for an influence that has no pickers is not shown. If there were
// several PC room rows, the last would win.
void CDVHappyHourEventAdminDlg::ShowEvent(const SHAPPY_HOUR_EVENT& event)
{
    const GameDateTime start = WithoutSeconds(event.StartTime);
    const GameDateTime end = WithoutSeconds(event.EndTime);
    if (IsWeekly(event))
        m_grid->AppendRow(GetHappyHourCells(event), event.EventUID);
    else if (event.DayOfWeek == INFLUENCE_PERIOD_DAY && m_periods.contains(event.InfluenceType))
        m_periods.at(event.InfluenceType).SetValues(start, end);
    else if (event.DayOfWeek == PCBANG_DAY)
    {
        // The stored levels are replaced by the full range, so the next update writes the full
        // range too.
        m_pcBangEvent = ForEveryLevel(event);
        m_pcBangPeriod.SetValues(start, end);
    }
}

bool CDVHappyHourEventAdminDlg::CheckLoaded()
{
    // Without the stored rows an overlap would go unseen, the PC rooms would get a second event, and a period would
    // be overwritten with whatever the pickers happen to show.
    if (!m_loaded)
        Tell(this, "HappyHourEvents are not loaded, please reopen the tool !!");
    return m_loaded;
}

bool CDVHappyHourEventAdminDlg::CheckHappyHourEvent(const SHAPPY_HOUR_EVENT& event)
{
    // The "::" is needed because this method hides the free function of the same name, which takes
    // the stored events as well.
    const char* refusal = ::CheckHappyHourEvent(event, m_events);
    if (refusal)
        Tell(this, refusal);
    return !refusal;
}

void CDVHappyHourEventAdminDlg::OnInsertEvent()
{
    if (!CheckLoaded())
        return;
    CSetHappyEv editor(NewWeeklyEvent(Context().Now()), this);
    // A cancelled editor ends here without a message, and a refused event never reaches the
    // database.
    if (RunEditor(editor) && CheckHappyHourEvent(editor.GetEvent()))
        ReloadOrTell(InsertWeeklyEvent(m_db, editor.GetEvent()), "HappyHourEvent insert error !!");
}

void CDVHappyHourEventAdminDlg::OnUpdateEvent()
{
    const SHAPPY_HOUR_EVENT* event = FocusedEvent();
    if (!event)
        return;
    CSetHappyEv editor(*event, this);
    if (RunEditor(editor) && CheckHappyHourEvent(editor.GetEvent()))
        ReloadOrTell(UpdateWeeklyEvent(m_db, editor.GetEvent()), "HappyHourEvent update error !!");
}

void CDVHappyHourEventAdminDlg::OnDeleteEvent()
{
    // The event points into m_events, which a reload replaces, so it must not be used after this
    // call.
    if (const SHAPPY_HOUR_EVENT* event = FocusedEvent())
        ReloadOrTell(DeleteHappyHour(m_db, event->EventUID), "HappyHourEvent delete error !!");
}

void CDVHappyHourEventAdminDlg::DBUpdateEventPeriod(std::uint8_t influence)
{
    if (!CheckLoaded())
        return;
    const PeriodFields& period = m_periods.at(influence);
    if (!StoreInfluencePeriod(m_db, influence, WithoutSeconds(period.start->Value()),
                              WithoutSeconds(period.end->Value())))
        Tell(this, "HappyHourEvent period error !!, 2");
    // Runs after a failure too, so the pickers return to the stored times. Times chosen for other
    // influences but not yet stored are overwritten as well, wherever a row exists for them.
    LoadHappyHourEvents();
}

void CDVHappyHourEventAdminDlg::OnBnClickedUpdatePCBangEvent()
{
    if (!CheckLoaded())
        return;
    CSetPCBangHappyEv editor(m_pcBangEvent, Context().Now(), this);
    if (!RunEditor(editor))
        return;
    // Kept even if it is refused, so that the operator can correct it.
    m_pcBangEvent = editor.GetEvent();
    // The && keeps a refused event from being stored; ReloadOrTell then receives false, just as it
    // does when storing fails.
    ReloadOrTell(CheckHappyHourEvent(m_pcBangEvent) && StorePCBangEvent(m_db, m_pcBangEvent),
                 "PCBang HappyHourEvent update error !!");
}

void CDVHappyHourEventAdminDlg::OnBnClickedReloadHappyHourEvent()
{
    // Only the sending can be checked, so the closing message rests on the request having gone out
    // and not on a reply.
    if (!Context().SendMsgTypeToPreServer(T_PA_ADMIN_RELOAD_HAPPYEV))
        return Tell(this, "diconnected from preserver !!");
    const CWaitCursor wait;
    PauseFor(RELOAD_WAIT);
    Tell(this, "All ServerGroup reload HappyHourEvent !!");
}
