/*
 * Declares the window that edits the weekly summon times and today's plan. The week itself has no
 * member: it lives in the fields of m_days and is read into a SummonWeek when an action needs it.
 * The plan lives in m_summons, and the grid is only a view of it.
 */
#pragma once

#include "shell/context/ToolWindow.h"
#include "shell/widgets/DVGridCtrl.h"
#include "war/strategy/SummonStore.h"

/// Keeps each weekday's window for strategy points, and plans today's summons. Nothing is stored before the save.
class CRenewalStrategyPointAdminDlg : public CToolWindow
{
public:
    CRenewalStrategyPointAdminDlg(IToolContext& context, QWidget* owner);

private:
    struct DayFields
    {
        CDateTimeField* start;
        CDateTimeField* end;
        CNumberField<std::uint8_t>* cruCount;
        CNumberField<std::uint8_t>* osnCount;
    };

    bool OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;

    void ApplyDayToAllDays(std::size_t day);
    void MakeTodaySummonTimes();
    void OnNMRClickGridSummon(int row, int column);
    void SetSummonFlag(std::uint16_t mapIndex, bool summon);
    void OnBnClickedSave();

    bool LoadMapInfluenceInfo();
    bool LoadSummonTime();
    bool LoadAllSummonInfo();
    bool DBUpdateSummonTime(const SummonWeek& week);
    bool DBUpdateSummonInfo();
    /// Passes the outcome on, after reporting a failure.
    bool Checked(bool succeeded, const char* procedure);

    std::vector<LayoutItem> MakeDayRow(std::size_t day);
    bool ReadWeek(SummonWeek& week);
    void ShowDay(const SRENEWAL_STRATEGYPOINT_SUMMON_TIME& day);
    /// Also shows the result.
    void NormalizeDayTimes(SummonWeek& week);

    void InitSummonGrid();
    void FillSummonGrid();
    void AddSummonGridRow(const SSTRATEGYPOINT_SUMMON_INFO& summon);

    CODBCStatement m_db;
    // Holds the generator's state. Pass it by reference, since a copy would repeat the same draws.
    RandomSource m_random;
    std::vector<SSTRATEGYPOINT_MAP_INFLUENCE> m_maps;
    // Today's plan or the loaded records, found by MapIndex, which each grid row carries as its
    // data.
    std::vector<SSTRATEGYPOINT_SUMMON_INFO> m_summons;
    // True only if maps, week and summons were all loaded; the save requires it.
    bool m_loaded = false;

    std::array<DayFields, std::tuple_size_v<SummonWeek>> m_days{};
    CDVGridCtrl* m_grid = new CDVGridCtrl("summonGrid");
};
