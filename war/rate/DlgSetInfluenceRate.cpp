/*
 * Loads the influence rates, shows them in one grid for level ranges and one for all levels, and
 * stores the proportions of the active grid. Both grids show rows of m_rates, and each grid row
 * carries its index there, so the order of m_rates must not change once FillRateGrids has run. The
 * two check boxes act as one switch through ChooseMode. OnOK saves for an Administrator and closes
 * the dialog either way.
 */
#include "war/rate/DlgSetInfluenceRate.h"

#include "war/WarTexts.h"

CDlgSetInfluenceRate::CDlgSetInfluenceRate(CODBCStatement& db, const IToolContext& context, QWidget* owner)
    : CDialogBase("Set Influence Rate", owner), m_db(db), m_context(context)
{
    // clicked fires for the user's clicks but not for setChecked, so ChooseMode can set both boxes
    // without calling itself. Unticking one box selects the other mode.
    connect(m_forLevel, &QCheckBox::clicked, this, [this](bool ticked) { ChooseMode(!ticked); });
    connect(m_forAll, &QCheckBox::clicked, this, [this](bool ticked) { ChooseMode(ticked); });
    m_allGrid->setFixedHeight(5 * fontMetrics().height());

    Column{m_forLevel, Share(1, m_levelGrid), m_forAll, m_allGrid, Buttons{OkButton(), CancelButton()}}.ApplyTo(this);
    resize(680, 520);
}

bool CDlgSetInfluenceRate::OnInitDialog()
{
    DB_LoadInfluenceRateList();
    InitRateGrids();
    FillRateGrids();
    return true;
}

void CDlgSetInfluenceRate::OnOK()
{
    if (m_context.IsAdministrator())
        Save();
    EndDialog(true);
}

void CDlgSetInfluenceRate::DB_LoadInfluenceRateList()
{
    auto loaded = LoadInfluenceRates(m_db);
    m_loaded = static_cast<bool>(loaded);
    if (loaded)
        m_rates = std::move(loaded.rows);
    else
        Tell(this, "DB Execute Error !!(CDlgSetInfluenceRate::DB_LoadInfluenceRateList)");
}

void CDlgSetInfluenceRate::InitRateGrids()
{
    for (CInfluenceRateGridCtrl* grid : {m_levelGrid, m_allGrid})
    {
        grid->InitGrid({"Level", "Proportion(%)", "Update Date", "Normal Users", "CRU Users", "OSN Users"});
        grid->SetListMode(false);
        grid->SetHeaderSort(false);
        grid->setEditTriggers(grid->editTriggers() | QAbstractItemView::DoubleClicked);
    }
}

void CDlgSetInfluenceRate::FillRateGrids()
{
    // Taken before a row is added below, so that the mode follows what is stored. If no row for
    // all levels was loaded, one is made with proportion 0 and the users of the ranges added up:
    // 10 and 5 Normal Users give 15.
    const bool forAllLevels = std::ranges::any_of(m_rates, &SINFLUENCE_RATE::IsForAllLevels);
    if (!forAllLevels)
    {
        SINFLUENCE_RATE all;
        for (const SINFLUENCE_RATE& rate : m_rates)
        {
            all.NormalUsers += rate.NormalUsers;
            all.CRUUsers += rate.CRUUsers;
            all.OSNUsers += rate.OSNUsers;
        }
        m_rates.push_back(all);
    }
    ChooseMode(forAllLevels);

    for (std::int64_t index = 0; const SINFLUENCE_RATE& rate : m_rates)
        (rate.IsForAllLevels() ? m_allGrid : m_levelGrid)->AddRateGridRow(rate, index++);
    m_levelGrid->AutoSizeAll();
    m_allGrid->AutoSizeAll();
}

void CDlgSetInfluenceRate::ChooseMode(bool forAllLevels)
{
    m_forLevel->setChecked(!forAllLevels);
    m_levelGrid->setEnabled(!forAllLevels);
    m_levelGrid->ResetSelectedRange();
    m_forAll->setChecked(forAllLevels);
    m_allGrid->setEnabled(forAllLevels);
    m_allGrid->ResetSelectedRange();
}

void CDlgSetInfluenceRate::Save()
{
    if (!m_loaded)
        return Tell(this, NOT_LOADED);
    if (!AskOkCancel(this, "Do you want to save changed things?"))
        return;
    if (!CheckPermission(this, m_context))
        return;
    UpdateDataInfluenceRate();
    if (!DB_UpdateInfluenceRateList())
        Tell(this, "this->DB_UpdateInfluenceRateList error !! ");
}

void CDlgSetInfluenceRate::UpdateDataInfluenceRate()
{
    // Only the active grid is copied back; edits in the other one are not stored. Row 0 is the
    // header.
    const CInfluenceRateGridCtrl& grid = m_forAll->isChecked() ? *m_allGrid : *m_levelGrid;
    for (int row = 1; row < grid.GetRowCount(); ++row)
        GetRateRowFromGrid(grid, row).Proportion = grid.GetProportion(row);
}

SINFLUENCE_RATE& CDlgSetInfluenceRate::GetRateRowFromGrid(const CGridCtrl& grid, int row)
{
    return m_rates.at(grid.GetRowData(row));
}

bool CDlgSetInfluenceRate::DB_UpdateInfluenceRateList()
{
    // FillRateGrids has made sure that this row exists, so the result of find_if can be
    // dereferenced.
    if (m_forAll->isChecked())
        return StoreProportion(m_db, *std::ranges::find_if(m_rates, &SINFLUENCE_RATE::IsForAllLevels));
    // The row for all levels is deleted first, since it would count in place of the ranges. all_of
    // stops at the first rate that fails and leaves the later ones unsent.
    return DeleteAllLevelsRate(m_db) && std::ranges::all_of(m_rates, [this](const SINFLUENCE_RATE& rate) {
               return rate.IsForAllLevels() || StoreProportion(m_db, rate);
           });
}
