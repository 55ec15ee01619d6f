/*
 * Edits the weekly summon windows, draws today's plan from them, and saves both. ReadWeek turns
 * the fields into a SummonWeek, NormalizeDayTimes fits it to the rules and writes it back to the
 * fields, and PlanSummons makes m_summons from today's entry. The grid is rebuilt from m_summons
 * after each change. m_maps has to be loaded first, since it limits the counts and gives the grid
 * its names and nations. Plans and menu choices stay in memory until OnBnClickedSave stores them
 * and notifies the PreServer.
 */
#include "war/strategy/RenewalStrategyPointAdminDlg.h"

#include "war/WarTexts.h"

#include <QKeyEvent>

#include <random>

CRenewalStrategyPointAdminDlg::CRenewalStrategyPointAdminDlg(IToolContext& context, QWidget* owner)
    : CToolWindow("StrategyPoint Manager", context, owner), m_random(std::mt19937(std::random_device()()))
{
    // MakeDayRow also creates the day's fields, so m_days holds null pointers until this loop has
    // passed them.
    std::vector<std::vector<LayoutItem>> week{{"Day", "Start ~ End", "[CRU : OSN]"}};
    for (std::size_t day = 0; day < m_days.size(); ++day)
        week.push_back(MakeDayRow(day));

    Column{
        Group("Summon Windows", Row{Form(week), Stretch{}}),
        Share(1, Group("Today StrategyPoint Summon Time Info List", Column{m_grid})),
        Row{Button("planButton", "Today StrategyPoint Setting", [this] { MakeTodaySummonTimes(); }), Stretch{},
            Button("saveButton", "Save DB and Server Apply", [this] { OnBnClickedSave(); }), CancelButton("Close")},
    }
        .ApplyTo(this);
    resize(660, 740);

    connect(m_grid, &CGridCtrl::RightClicked, this, &CRenewalStrategyPointAdminDlg::OnNMRClickGridSummon);
    connect(m_grid, &CGridCtrl::Clicked, this, [this](int row) {
        if (row == 0)
            m_grid->AutoSizeAll();
    });
}

std::vector<LayoutItem> CRenewalStrategyPointAdminDlg::MakeDayRow(std::size_t day)
{
    const QString name = QString(WEEKDAY_NAMES[day]).toLower();
    const DayFields& fields = m_days[day] = {new CDateTimeField(name + "Start", CDateTimeField::TimeOnly),
                                             new CDateTimeField(name + "End", CDateTimeField::TimeOnly),
                                             new CNumberField<std::uint8_t>(name + "CruEdit"),
                                             new CNumberField<std::uint8_t>(name + "OsnEdit")};
    for (const CDateTimeField* field : {fields.start, fields.end})
        field->TimePicker()->setDisplayFormat("HH:mm");
    // The button's handler runs long after this call, so it captures day by value.
    return {WEEKDAY_NAMES[day], Row{fields.start, "~", fields.end, Stretch{}},
            Row{fields.cruCount, ":", fields.osnCount},
            Button(name + "ApplyButton", "Apply same changes to all", [this, day] { ApplyDayToAllDays(day); })};
}

bool CRenewalStrategyPointAdminDlg::OnInitDialog()
{
    if (!ConnectGameDatabase(m_db))
        return TellCannotConnect();
    InitSummonGrid();
    // Three separate results, not one && chain, so that each load runs and reports its own
    // failure. The maps come before the summons, whose grid rows look them up. After a failure the
    // window still opens, but m_loaded blocks the save.
    const bool maps = LoadMapInfluenceInfo();
    const bool week = LoadSummonTime();
    const bool summons = LoadAllSummonInfo();
    m_loaded = maps && week && summons;
    return true;
}

void CRenewalStrategyPointAdminDlg::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter stop here, so pressing one after typing a value triggers nothing in the
    // base class.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        CToolWindow::keyPressEvent(event);
}

void CRenewalStrategyPointAdminDlg::ApplyDayToAllDays(std::size_t day)
{
    SummonWeek week;
    if (!ReadWeek(week))
        return;
    const SRENEWAL_STRATEGYPOINT_SUMMON_TIME model = week[day];
    for (SRENEWAL_STRATEGYPOINT_SUMMON_TIME& each : week)
        each = {each.Day, model.Start, model.End, model.CRUCount, model.OSNCount};
    // Each day is normalised by itself and draws its own coin on a tie. With 2:2 in a window of 3
    // slots, some days may end up as 2:1 and others as 1:2.
    NormalizeDayTimes(week);
}

void CRenewalStrategyPointAdminDlg::MakeTodaySummonTimes()
{
    SummonWeek week;
    if (!ReadWeek(week))
        return;
    // PlanSummons expects a normalised day, whose counts fit both the window and the maps.
    NormalizeDayTimes(week);
    // Read once, so that the weekday and the date of the plan agree even around midnight.
    const GameDateTime today = Context().Now();
    m_summons = PlanSummons(week[GetDayOfWeek(today)], m_maps, today, m_random);
    FillSummonGrid();
}

void CRenewalStrategyPointAdminDlg::OnNMRClickGridSummon(int row, int column)
{
    if (row < 1)
        return;
    m_grid->SelectRows(row);
    m_grid->SetFocusCell(row, column);

    const auto mapIndex = static_cast<std::uint16_t>(m_grid->GetRowData(row));
    const auto summon = std::ranges::find(m_summons, mapIndex, &SSTRATEGYPOINT_SUMMON_INFO::MapIndex);
    // Only a summon still to come can be switched. The test for end() comes first in each
    // condition below, so a map without a record just gets two disabled entries. The handlers
    // capture mapIndex by reference and must run before this method returns.
    const bool ahead = summon != m_summons.end() && summon->SummonTime > Context().Now();
    ShowPopupMenu(this, {{"Summon", [&] { SetSummonFlag(mapIndex, true); }, ahead && summon->SummonFlag == 0},
                         {"Cancel", [&] { SetSummonFlag(mapIndex, false); }, ahead && summon->SummonFlag != 0}});
}

void CRenewalStrategyPointAdminDlg::SetSummonFlag(std::uint16_t mapIndex, bool summon)
{
    for (SSTRATEGYPOINT_SUMMON_INFO& each : m_summons)
        if (each.MapIndex == mapIndex)
            each.SummonFlag = each.SummonState = summon;
    FillSummonGrid();
}

void CRenewalStrategyPointAdminDlg::OnBnClickedSave()
{
    // After a failed load the fields may not show the stored week, and with no maps the limit of 0
    // would wipe all counts.
    if (!m_loaded)
        return Tell(this, NOT_LOADED);
    SummonWeek week;
    if (!ReadWeek(week))
        return;
    NormalizeDayTimes(week);

    const CWaitCursor wait;
    // The plan is stored even if the week fails, and success is reported only if both and the
    // message went through.
    const bool weekStored = DBUpdateSummonTime(week);
    const bool planStored = DBUpdateSummonInfo();
    // The servers are told even after a failure, since part of the data may have changed.
    // The servers find the group by its database's name; cut, it would be another's.
    const std::string& database = Context().GetServerGroupInfo().database.name;
    const std::optional<MessageName> name = MessageName::Fit(database);
    if (!name)
        Tell(this, NameTooLongText<20>("database name", database));
    const bool sent = name && Context().SendToPreServer(EncodeMessage(MSG_PA_ADMIN_STRATRGYPOINT_INFO_CHANGE{*name}));
    Tell(this, weekStored && planStored && sent ? "Save Success!!" : "Save Fail!!");
    EndDialog(true);
}

bool CRenewalStrategyPointAdminDlg::LoadMapInfluenceInfo()
{
    auto loaded = LoadStrategyPointMaps(m_db);
    m_maps = std::move(loaded.rows);
    return Checked(static_cast<bool>(loaded), "vorn_LoadStrategyPointMapInfluenceInfo");
}

bool CRenewalStrategyPointAdminDlg::LoadSummonTime()
{
    const auto loaded = LoadSummonDays(m_db);
    for (const SRENEWAL_STRATEGYPOINT_SUMMON_TIME& day : loaded.rows)
        if (day.Day < m_days.size())
            ShowDay(day);
    return Checked(static_cast<bool>(loaded), "vorn_LoadRenewalStrategyPointSummonTime");
}

bool CRenewalStrategyPointAdminDlg::LoadAllSummonInfo()
{
    auto loaded = LoadSummons(m_db);
    m_summons = std::move(loaded.rows);
    FillSummonGrid();
    return Checked(static_cast<bool>(loaded), "vorn_LoadAllStrategyPointSummonInfo");
}

bool CRenewalStrategyPointAdminDlg::DBUpdateSummonTime(const SummonWeek& week)
{
    return Checked(std::ranges::all_of(week, [this](const auto& day) { return StoreSummonDay(m_db, day); }),
                   "vorn_UpdateRenewalStrategyPointSummonTime");
}

bool CRenewalStrategyPointAdminDlg::DBUpdateSummonInfo()
{
    return Checked(std::ranges::all_of(m_summons, [this](const auto& summon) { return StoreSummon(m_db, summon); }),
                   "vorn_UpdateRenewalStrategyPointSummonInfo");
}

bool CRenewalStrategyPointAdminDlg::Checked(bool succeeded, const char* procedure)
{
    if (!succeeded)
        Tell(this, Format("DB Execute Error !!(%s)", procedure));
    return succeeded;
}

// Stops at the first count that cannot be read and leaves the week partly filled, so callers must
// drop it on false.
bool CRenewalStrategyPointAdminDlg::ReadWeek(SummonWeek& week)
{
    for (std::size_t day = 0; day < week.size(); ++day)
    {
        const DayFields& fields = m_days[day];
        // On the date of a time of day, so that midnight is no NULL; a stored NULL, left as it was, stays one.
        const auto timeOf = [](const CDateTimeField* field) {
            const GameDateTime time = field->Value();
            // Midnight thus becomes 1899-12-30 00:00:00, which differs from the empty GameDateTime
            // that StoreSummonDay turns into NULL.
            return field->LeftNone() ? GameDateTime() : GameDateTime(1899, 12, 30, time.Hour, time.Minute, time.Second);
        };
        week[day] = {static_cast<std::uint8_t>(day), timeOf(fields.start), timeOf(fields.end)};
        if (!fields.cruCount->Read(week[day].CRUCount) || !fields.osnCount->Read(week[day].OSNCount))
            return false;
    }
    return true;
}

void CRenewalStrategyPointAdminDlg::ShowDay(const SRENEWAL_STRATEGYPOINT_SUMMON_TIME& day)
{
    // No range check here: ReadWeek numbers the days itself, and LoadSummonTime filters them.
    const DayFields& fields = m_days[day.Day];
    fields.start->SetValue(day.Start);
    fields.end->SetValue(day.End);
    fields.cruCount->SetValue(day.CRUCount);
    fields.osnCount->SetValue(day.OSNCount);
}

void CRenewalStrategyPointAdminDlg::NormalizeDayTimes(SummonWeek& week)
{
    for (SRENEWAL_STRATEGYPOINT_SUMMON_TIME& day : week)
    {
        NormalizeDay(day, GetCountLimit(m_maps), m_random);
        ShowDay(day);
    }
}

void CRenewalStrategyPointAdminDlg::InitSummonGrid()
{
    m_grid->InitGrid({"Map Name", "Map Index", "Summun Time", "Influence", "Creation"});
    m_grid->SetEditable(false);
    m_grid->SetSingleRowSelection(false);
}

void CRenewalStrategyPointAdminDlg::FillSummonGrid()
{
    InitSummonGrid();
    for (const SSTRATEGYPOINT_SUMMON_INFO& summon : m_summons)
        AddSummonGridRow(summon);
    m_grid->AutoSizeAll();
}

void CRenewalStrategyPointAdminDlg::AddSummonGridRow(const SSTRATEGYPOINT_SUMMON_INFO& summon)
{
    const auto map = std::ranges::find(m_maps, summon.MapIndex, &SSTRATEGYPOINT_MAP_INFLUENCE::MapIndex);
    // A summon whose map is not in m_maps is still listed, with name and nation blank. "Finish"
    // stands for any flag of 0, so it also covers maps that were cancelled or left out of the
    // plan.
    const bool known = map != m_maps.end();
    const char* nation = !known ? "" : map->IsCRU() ? "CRU" : "OSN";
    m_grid->AppendRow({known ? map->MapName.View() : "", std::to_string(summon.MapIndex),
                       summon.SummonTime.GetDateTimeString(), nation, summon.SummonFlag != 0 ? "Waiting" : "Finish"},
                      summon.MapIndex);
}
