#pragma once

#include "common/util/LockedVector.h"
#include "shell/context/ToolContext.h"
#include "shell/widgets/DialogBase.h"
#include "war/rate/InfluenceRateGridCtrl.h"

/// The influence rates, for each range of levels or once for all. Anybody may try values; an Administrator stores them.
class CDlgSetInfluenceRate : public CDialogBase
{
public:
    CDlgSetInfluenceRate(CODBCStatement& db, const IToolContext& context, QWidget* owner);

private:
    bool OnInitDialog() override;
    void OnOK() override;

    void DB_LoadInfluenceRateList();
    void InitRateGrids();
    void FillRateGrids();
    void ChooseMode(bool forAllLevels);

    void Save();
    void UpdateDataInfluenceRate();
    SINFLUENCE_RATE& GetRateRowFromGrid(const CGridCtrl& grid, int row);
    bool DB_UpdateInfluenceRateList();

    CODBCStatement& m_db;
    const IToolContext& m_context;
    CLockedVector<SINFLUENCE_RATE> m_rates; ///< Once the grids are filled, it has a row for all levels.
    bool m_loaded = false;

    QCheckBox* m_forLevel = CheckBox("forLevelCheck", "Set for level");
    CInfluenceRateGridCtrl* m_levelGrid = new CInfluenceRateGridCtrl("levelGrid");
    QCheckBox* m_forAll = CheckBox("forAllCheck", "Set for all");
    CInfluenceRateGridCtrl* m_allGrid = new CInfluenceRateGridCtrl("allGrid");
};
