/*
 * Shows the declarations of war in a grid and lets the operator change their times, their select
 * count and the weekly forbidden time. Select copies a row into the fields, and each update button
 * then checks, asks, stores its one value and loads everything again. The loaded declarations
 * serve both as the source of the grid and as the measure for new times, so list and grid have to
 * change together. Two flags remember whether each half was loaded, and an update is refused while
 * its half was not.
 */
#include "war/declaration/DeclarationOfWar.h"

#include "common/util/Calendar.h"
#include "war/WarTexts.h"

CDeclarationOfWar::CDeclarationOfWar(CODBCStatement& db, const IToolContext& context, QWidget* owner)
    : CDialogBase("DeclarationOfWar", owner), m_db(db), m_context(context)
{
    // The count before adding serves as the day's value, so the days run from 0 to 6 in the order
    // of the names.
    for (const char* day : WEEKDAY_NAMES)
        m_forbidDay->Add(day, m_forbidDay->count());
    for (CDateTimeField* field : {m_stepStart, m_mothershipStart, m_forbidStart, m_forbidEnd})
        field->SetValue(m_context.Now());
    // Step and influence say which declaration an update goes to. They are filled only by Select,
    // so the operator can't aim at one that isn't in the grid.
    SetReadOnly(m_step, true);
    SetReadOnly(m_influence, true);

    Column{
        Share(1, m_grid),
        // The two groups share the width below the grid, which is wide for its thirteen columns.
        Row{Share(
                3,
                Group("Step",
                      Form{{"WarStep:", Row{m_step, "Influence:", m_influence, Stretch{}},
                            Button("selectButton", "Select", [this] { OnBnClickedSelect(); })},
                           {"Step Start:", m_stepStart,
                            Button("updateStepStartButton", "Update StepStart",
                                   [this] { OnBnClickedUpdateStepStart(); })},
                           {"Select Count:", Row{m_selectCount, Stretch{}},
                            Button("updateSelectButton", "Update Select", [this] { OnBnClickedUpdateSelectCount(); })},
                           {"Mothership War Start:", m_mothershipStart,
                            Button("updateMSStartButton", "Update MSStart", [this] { OnBnClickedUpdateMSStart(); })}})),
            Share(2, Group("Forbidden Time", Column{Form{{"Day:", Row{m_forbidDay, Stretch{}}},
                                                         {"Time:", Row{m_forbidStart, "~", m_forbidEnd, Stretch{}}}},
                                                    Stretch{},
                                                    Buttons{Button("updateForbidButton", "Update Forbid",
                                                                   [this] { OnBnClickedUpdateForbid(); })}}))},
        Buttons{OkButton()},
    }
        .ApplyTo(this);
    resize(1200, 580);
}

bool CDeclarationOfWar::OnInitDialog()
{
    // The headings are set before loading, so they are there even if the load fails.
    InitWarGrid();
    LoadDeclarationOfWarInfo();
    return true;
}

void CDeclarationOfWar::OnBnClickedSelect()
{
    // Row 0 is the heading, and lower numbers mean that no cell has the focus.
    const int row = m_grid->GetFocusCell().row;
    if (row < 1)
        return;
    // The row's data is the index into m_declarations, which doesn't depend on where the row
    // stands in the grid.
    const SDECLARATION_OF_WAR& declaration = m_declarations.at(m_grid->GetRowData(row));
    m_step->SetValue(declaration.WarStep);
    m_influence->SetValue(declaration.Influence);
    m_selectCount->SetValue(declaration.SelectCount);
    m_stepStart->SetValue(declaration.StepStart);
    m_mothershipStart->SetValue(declaration.MothershipWarStart);
}

void CDeclarationOfWar::OnBnClickedUpdateStepStart()
{
    const std::optional<Selection> selected = ConfirmStepUpdate();
    if (!selected)
        return;
    // A stored NULL, left as it was, is no time to start at.
    const GameDateTime start = m_stepStart->Value();
    // The start is checked against all loaded declarations. It is stored by step alone, without an
    // influence, unlike the select count and the mothership's start.
    if (start == GameDateTime() || !IsValidStepStart(m_declarations, selected->step, start))
        return void(Refuse(m_stepStart, "Invaild MSStep Time"));
    FinishUpdate(StoreStepStart(m_db, selected->step, start), "UpdateStepStart");
}

void CDeclarationOfWar::OnBnClickedUpdateSelectCount()
{
    // The count has no check of its own beyond being read as a number from its field.
    if (const std::optional<Selection> selected = ConfirmStepUpdate())
        FinishUpdate(StoreSelectCount(m_db, selected->influence, selected->step, selected->selectCount),
                     "UpdateSelect");
}

void CDeclarationOfWar::OnBnClickedUpdateMSStart()
{
    const std::optional<Selection> selected = ConfirmStepUpdate();
    if (!selected)
        return;
    const GameDateTime start = m_mothershipStart->Value();
    // An empty time is turned away before the comparison with the other declarations, which needs
    // a real one.
    if (start == GameDateTime() ||
        !IsValidMothershipWarStart(m_declarations, selected->influence, selected->step, start))
        return void(Refuse(m_mothershipStart, "Invaild MSStart Time"));
    FinishUpdate(StoreMothershipWarStart(m_db, selected->influence, selected->step, start), "UpdateMSStart");
}

void CDeclarationOfWar::OnBnClickedUpdateForbid()
{
    if (!ConfirmUpdate(m_forbidTimeLoaded))
        return;
    // No day is chosen when the stored one was not among the seven, and then there is nothing to
    // store the times under.
    if (m_forbidDay->currentIndex() < 0)
        return void(Refuse(m_forbidDay, "Check Update Select"));
    // A stored NULL, left as it was, stays one.
    const auto todayAt = [today = m_context.Now()](const CDateTimeField* field) {
        // Only the time of day is taken from the field. The date is today's, read once for both
        // ends, so that they can't fall on different days around midnight.
        const GameDateTime time = field->Value();
        return field->LeftNone()
                   ? GameDateTime()
                   : GameDateTime(today.Year, today.Month, today.Day, time.Hour, time.Minute, time.Second);
    };
    FinishUpdate(
        StoreForbidTime(m_db, {m_forbidDay->Value<std::uint32_t>(), todayAt(m_forbidStart), todayAt(m_forbidEnd)}),
        "UpdateForbid");
}

bool CDeclarationOfWar::ConfirmUpdate(bool loaded)
{
    // Checked before the question, so the operator isn't asked to confirm something that can't be
    // done.
    if (!loaded)
        return Refuse(this, NOT_LOADED);
    return AskOkCancel(this, RESTART_REMINDER);
}

std::optional<CDeclarationOfWar::Selection> CDeclarationOfWar::ConfirmStepUpdate()
{
    Selection selected;
    // The order matters: the fields are read only after the data is known to be loaded and the
    // operator has agreed. A field that can't be read ends the update.
    if (!ConfirmUpdate(m_declarationsLoaded) || !m_step->Read(selected.step) ||
        !m_influence->Read(selected.influence) || !m_selectCount->Read(selected.selectCount))
        return std::nullopt;
    // Step 0 means that no declaration has been selected yet.
    if (selected.step != 0)
        return selected;
    Tell(this, "Check Update Select");
    return std::nullopt;
}

void CDeclarationOfWar::FinishUpdate(bool stored, const char* what)
{
    // Loading again shows what the database now holds and renews the list that later times are
    // checked against. After a failure the fields and the grid stay as they are.
    if (stored)
        LoadDeclarationOfWarInfo();
    else
        Tell(this, Format("DB Execute Error !!(CDeclarationOfWar::%s)", what));
}

void CDeclarationOfWar::LoadDeclarationOfWarInfo()
{
    // A half that fails keeps what it showed. When the declarations fail the load stops there, so the forbidden
    // time stays as it was: usable if it had loaded before, refused if it never had.
    auto declarations = LoadDeclarations(m_db);
    // Set on every load, so a failed reload also blocks the updates that had been possible before.
    m_declarationsLoaded = static_cast<bool>(declarations);
    if (!m_declarationsLoaded)
        return;
    // The old list is replaced only once the new one is complete, and the grid is filled right
    // after, because its rows point into this list by index.
    m_declarations = std::move(declarations.rows);
    FillWarGrid();

    const auto loaded = LoadForbidTime(m_db);
    m_forbidTimeLoaded = static_cast<bool>(loaded);
    if (!m_forbidTimeLoaded)
        return;
    // A load that succeeds without finding a row counts as loaded and shows the default values.
    const SDECLARATION_OF_WAR_FORBID_TIME forbid = loaded.row.value_or(SDECLARATION_OF_WAR_FORBID_TIME{});
    // A stored day that isn't in the list leaves the box without a choice, and the update asks for
    // one.
    if (!m_forbidDay->Select(forbid.DayOfWeek))
        m_forbidDay->setCurrentIndex(-1);
    m_forbidStart->SetValue(forbid.ForbidStart);
    m_forbidEnd->SetValue(forbid.ForbidEnd);
}

void CDeclarationOfWar::InitWarGrid()
{
    m_grid->InitFixedGrid({"UID", "Influence", "WarStep", "NCP", "M.S Num", "M.S Map", "StepStartDate", "StepEndDate",
                           "StartDate", "EndDate", "Select", "GiveUp", "Result"});
}

void CDeclarationOfWar::FillWarGrid()
{
    // Starts again from the headings, as this runs after every successful update and the old rows
    // must not stay.
    InitWarGrid();
    for (std::int64_t index = 0; const SDECLARATION_OF_WAR& each : m_declarations)
    {
        // The number shown counts from 1, but the data attached to the row is the index from 0
        // that Select uses.
        m_grid->AppendRow({std::to_string(index + 1), GetInfluenceTypeString(each.Influence),
                           std::to_string(each.WarStep), std::to_string(each.NCP), std::to_string(each.MothershipNum),
                           std::to_string(each.MothershipMap), each.StepStart.GetDateTimeString(),
                           each.StepEnd.GetDateTimeString(), each.MothershipWarStart.GetDateTimeString(),
                           each.MothershipWarEnd.GetDateTimeString(), std::to_string(each.SelectCount),
                           std::to_string(each.GiveUp), GetWarResultString(each.Result)},
                          index);
        ++index;
    }
    m_grid->AutoSizeAll();
}
