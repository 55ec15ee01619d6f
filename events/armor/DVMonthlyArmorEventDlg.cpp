/*
 * Lists the monthly armor events and lets the user store, change and delete them. Opening the
 * window loads items, events, armors and options; picking an armor then fills the option box with
 * the options that fit it, and picking an event unlocks Modify and Delete. Modify copies the
 * chosen event into the input, and the insert handler stores either that event or a new one,
 * depending on m_modifying. A finished store or delete, like Cancel, ends in ResetAndReload, which
 * clears the input and reads the events again.
 */
#include "events/armor/DVMonthlyArmorEventDlg.h"

#include "common/db/VornDBHelper.h"
#include "events/armor/MonthlyArmorStore.h"
#include "events/shared/EventRules.h"

#include <QKeyEvent>

namespace
{

constexpr std::int32_t DEFAULT_OPTION_DAYS = 30;

/// Follows the selection and not only clicks, so that the highlighted row is the one that counts after a key too.
void WhenRowIsPicked(CGridCtrl* grid, std::function<void(std::int64_t key)> onPicked)
{
    // A selection that becomes empty reports nothing, so the last armor or event picked stays
    // chosen in the window.
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, grid,
                     [grid, onPicked = std::move(onPicked)] {
                         if (const std::optional<int> row = grid->GetSelectedRow())
                             onPicked(grid->GetRowData(*row));
                     });
}

/// Gives the rows that arrived, after reporting a load that did not reach its end.
template <class Record>
std::vector<Record> TakeRows(QWidget* owner, DbRows<Record> loaded, const char* failure)
{
    if (!loaded)
        Tell(owner, failure);
    // Even after a failure the rows read so far are used, so a list may be incomplete.
    return std::move(loaded.rows);
}

} // namespace

DVMonthlyArmorEventDlg::DVMonthlyArmorEventDlg(IToolContext& context, QWidget* owner)
    : CToolWindow("Add Monthly Armor", context, owner)
{
    // At the window's least width the search text would shrink to a sliver; it keeps room for an armor's name.
    m_searchText->setMinimumWidth(16 * fontMetrics().averageCharWidth());
    const Row search{m_searchKind, m_searchText,
                     AsDefault(Button("searchButton", "Search", [this] { OnBnClickedSearch(); }))};
    const Column input{
        Form{{"Event Num", Row{m_eventNum, Stretch{}}},
             {"Acquisition Date", m_period.AsRow()},
             {"Option", m_option},
             {"Option Duration", Row{m_optionDays, "Day", Stretch{}}}},
        Stretch{},
        Buttons{m_insert, m_modify, m_delete, Button("resetButton", "Cancel", [this] { ResetAndReload(); })},
    };
    Column{
        Share(1, Group("Add Info", Row{Share(1, Group("Armor Info : ", Column{search, m_armorGrid})), input})),
        Share(1, Group("Event Info", Column{m_eventGrid})),
        Buttons{Button("reloadButton", "Alll Server Group Reload Monthly Event",
                       [this] { OnBnClickedReloadMonthlyEvent(); })},
    }
        .ApplyTo(this);
    resize(1100, 740);

    for (const int column : {0, 1, 2})
        m_armorGrid->CentreColumn(column);
    for (const int column : {0, 1, 2, 3})
        m_eventGrid->CentreColumn(column);
    WhenRowIsPicked(m_armorGrid, [this](std::int64_t itemIndex) { OnNMClickGridArmor(itemIndex); });
    WhenRowIsPicked(m_eventGrid, [this](std::int64_t eventNum) { OnNMClickGridEvent(eventNum); });
}

bool DVMonthlyArmorEventDlg::OnInitDialog()
{
    if (!ConnectDBServer(this, Context(), m_db))
        return false;
    if (!CVornDBHelper::LoadItemInfo(m_db, m_items, Context().GetLocalization()))
        Tell(this, "DB Execute Error !!(DVMonthlyArmorEventDlg::OnInitDialog)");
    LoadEvents();
    m_armors = TakeRows(this, DBQueryGetMonthlyArmorInfo(m_db), "DBQueryGetMonthlyArmorInfo error !!");
    m_options = TakeRows(this, DBQueryGetMonthlyOptionInfo(m_db), "DBQueryGetMonthlyOptionInfo error !!");
    // Comes last, because it fills the armor grid from m_armors.
    ResetInput();
    return true;
}

void DVMonthlyArmorEventDlg::keyPressEvent(QKeyEvent* event)
{
    // Even on a button: after a click "insert" has the focus, and a stray Enter must not store anything.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        OnBnClickedSearch();
    else
        CToolWindow::keyPressEvent(event);
}

void DVMonthlyArmorEventDlg::LoadEvents()
{
    DbRows<SMONTHLY_ARMOR_EVENT> loaded = DBQueryGetMonthlyEventInfo(m_db);
    // Taken before loaded is moved from; OnBnClickedInsert loads the events again while this is
    // false.
    m_eventsLoaded = static_cast<bool>(loaded);
    m_events = TakeRows(this, std::move(loaded), "DBQueryGetMonthlyEventInfo error !!");

    m_eventGrid->InitFixedGrid({"Event Num", "Start Date/Time", "End Date/Time", "Duration", "Armor Name", "Option"});
    for (const SMONTHLY_ARMOR_EVENT& event : m_events)
        m_eventGrid->AppendRow(GetMonthlyEventCells(event), event.EventNum);
    m_eventGrid->AutoSizeAll();
}

void DVMonthlyArmorEventDlg::FillArmorGrid(SearchKind kind, std::string_view text)
{
    m_armorGrid->InitFixedGrid({"Skill Level", "Item Index", "Armor Name"});
    for (const SMONTHLY_ARMOR_ITEM& armor : m_armors)
    {
        // The item number is searched as text, so "12" finds 112 and 1205 alike. An empty text
        // finds every armor.
        const std::string number = std::to_string(armor.ItemIndex);
        // As characters, since the second byte of one and the first of the next can spell a third.
        if (ToQString(kind == ByName ? armor.ArmorName.View() : number).contains(ToQString(text)))
            m_armorGrid->AppendRow({std::to_string(armor.SkillLevel), number, armor.ArmorName.String() + ' '},
                                   armor.ItemIndex);
    }
    m_armorGrid->AutoSizeAll();
    HighlightSelectedArmor();
}

bool DVMonthlyArmorEventDlg::HighlightSelectedArmor()
{
    for (int row = 1; m_selectedArmor && row < m_armorGrid->GetRowCount(); ++row)
        if (m_armorGrid->GetRowData(row) == m_selectedArmor->ItemIndex)
        {
            m_armorGrid->SelectRows(row);
            m_armorGrid->EnsureVisible(row, 0);
            return true;
        }
    return false;
}

void DVMonthlyArmorEventDlg::FillOptionCombo()
{
    m_option->clear();
    for (const SMONTHLY_OPTION_ITEM& option : m_options)
        if (m_selectedArmor && OptionFitsArmor(option, *m_selectedArmor, m_items))
            m_option->Add(NameAndNumber(option.OptionName, option.OptionItemNum), option.OptionItemNum);
    // Qt selects the first entry added to an empty box; without this line an option could be
    // stored that the user never chose.
    m_option->setCurrentIndex(-1);
}

void DVMonthlyArmorEventDlg::UpdateControlStates()
{
    // While an event is being modified, "insert" is open again and the event grid is locked, so
    // m_selectedEvent cannot change under the input. The handlers of Modify and Delete count on
    // these states: they call value() on m_selectedEvent, which throws when it is empty.
    const bool eventChosen = m_selectedEvent && !m_modifying;
    m_insert->setEnabled(!eventChosen);
    EnableAll({m_modify, m_delete}, eventChosen);
    EnableAll({m_option, m_optionDays}, m_selectedArmor != nullptr);
    m_eventGrid->setEnabled(!m_modifying);
}

void DVMonthlyArmorEventDlg::ResetInput()
{
    // Cleared first, so that the option box below ends up empty and the armor grid has nothing to
    // highlight.
    m_selectedArmor = nullptr;
    m_selectedEvent.reset();
    m_modifying = false;

    const GameDateTime now = Context().Now();
    m_period.SetValues({now.Year, now.Month, now.Day}, {now.Year, now.Month, now.Day, 23, 59, 59});
    // A period within one day spans 0 days, so the default of 30 passes OptionOutlastsPeriod.
    m_optionDays->SetValue(DEFAULT_OPTION_DAYS);
    m_eventNum->clear();
    m_searchKind->Select(ByName);
    m_searchText->clear();
    FillOptionCombo();
    FillArmorGrid();
    UpdateControlStates();
}

void DVMonthlyArmorEventDlg::ResetAndReload()
{
    const CWaitCursor wait;
    ResetInput();
    // Only the events are read again: m_armors must stay as it is while m_selectedArmor can point
    // into it.
    LoadEvents();
}

void DVMonthlyArmorEventDlg::RefuseAndReset(const char* refusal)
{
    Tell(this, refusal);
    ResetAndReload();
}

void DVMonthlyArmorEventDlg::OnBnClickedSearch()
{
    std::string text;
    if (m_searchText->Read(text))
        FillArmorGrid(m_searchKind->Value<SearchKind>(), text);
}

void DVMonthlyArmorEventDlg::OnNMClickGridArmor(std::int64_t itemIndex)
{
    const SMONTHLY_ARMOR_ITEM* armor = FindRecord(m_armors, &SMONTHLY_ARMOR_ITEM::ItemIndex, itemIndex);
    // Highlighting a row from code can end up here too. With the armor unchanged the option box is
    // left alone, which keeps the option that is selected in it.
    if (std::exchange(m_selectedArmor, armor) != armor)
        FillOptionCombo();
    UpdateControlStates();
}

void DVMonthlyArmorEventDlg::OnNMClickGridEvent(std::int64_t eventNum)
{
    // Kept as a copy, since LoadEvents replaces m_events.
    if (const SMONTHLY_ARMOR_EVENT* event = FindRecord(m_events, &SMONTHLY_ARMOR_EVENT::EventNum, eventNum))
        m_selectedEvent = *event;
    UpdateControlStates();
}

void DVMonthlyArmorEventDlg::OnBnClickedModify()
{
    const SMONTHLY_ARMOR_EVENT& event = m_selectedEvent.value();
    m_modifying = true;
    m_eventNum->SetText(std::to_string(event.EventNum));
    m_period.SetValues(event.StartTime, event.EndTime);
    m_optionDays->SetValue(event.OptionDays);

    // Null when the armor is not listed. The event's own option is then still shown, but "insert"
    // refuses until an armor is picked.
    m_selectedArmor = FindRecord(m_armors, &SMONTHLY_ARMOR_ITEM::ItemIndex, event.ArmorItemNum);
    // A search may have filtered the armor out. Then the whole list comes back, and FillArmorGrid
    // does the highlighting itself.
    if (!HighlightSelectedArmor())
    {
        m_searchText->clear();
        FillArmorGrid();
    }

    FillOptionCombo();
    // The event keeps its option even if that no longer fits the armor.
    if (m_option->findData(event.OptionItemNum) < 0)
        m_option->Add(NameAndNumber(event.OptionName, event.OptionItemNum), event.OptionItemNum);
    m_option->Select(event.OptionItemNum);
    UpdateControlStates();
}

void DVMonthlyArmorEventDlg::OnBnClickedInsert()
{
    // Number 0 stands for a new event; a modified one keeps its number, by which IsArmorTaken
    // skips its stored self.
    SMONTHLY_ARMOR_EVENT event{.EventNum = m_modifying ? m_selectedEvent->EventNum : 0};
    if (!m_optionDays->Read(event.OptionDays))
        return;
    SetPeriod(event, m_period.start->Value(), m_period.end->Value());
    // Checked on the period that SetPeriod has rounded to whole hours, since that is what gets
    // stored.
    if (!OptionOutlastsPeriod(event))
        return RefuseAndReset("The duration of the event and the option period is not correct ! \r\n (Option period "
                              "be longer than the duration of the event) ");
    if (m_option->currentIndex() < 0)
        return Tell(this, " Option is not selected !");
    if (!m_selectedArmor)
        return Tell(this, "  The armor is not selected !");
    event.ArmorItemNum = m_selectedArmor->ItemIndex;
    event.ArmorExtraNum = m_selectedArmor->ArmorExtraNum;
    event.OptionItemNum = m_option->Value();

    // Only the whole list can tell whether the armor is free.
    if (!m_eventsLoaded)
        LoadEvents();
    // LoadEvents has told the user already, and the input stays for another try.
    if (!m_eventsLoaded)
        return;
    if (IsArmorTaken(event, m_events))
        return RefuseAndReset("The armor is already registered for the event. !");
    if (!DBQueryInsertMonthlyEvent(m_db, event))
        Tell(this, "DBQueryInsertMonthlyEvent error !!");
    // Reached after a failed insert too, so the input is cleared either way.
    ResetAndReload();
}

void DVMonthlyArmorEventDlg::OnBnClickedDelete()
{
    const std::int32_t eventNum = m_selectedEvent.value().EventNum;
    // Cancelling skips the delete and its error message, but the input is still reset below.
    if (AskOkCancel(this, Format(" [ EventNum : %d ] : Are you sure you want to delete it ? ", eventNum)) &&
        !DBQueryDeleteMonthlyEvent(m_db, eventNum))
        Tell(this, "DBQueryDeleteMonthlyEvent error !!");
    ResetAndReload();
}

// Inserting and deleting in this window only change the database; telling the servers is left to
// this button.
void DVMonthlyArmorEventDlg::OnBnClickedReloadMonthlyEvent()
{
    // The servers reload these events together with the item events.
    const bool sent = Context().SendMsgTypeToPreServer(T_PA_ADMIN_RELOAD_ITEMEV);
    Tell(this, sent ? " Has been applied !!" : "disconnected from PreServer !!");
}
