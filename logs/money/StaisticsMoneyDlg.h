#pragma once

#include "logs/money/MoneyStatistics.h"
#include "logs/page/Conditions.h"
#include "shell/context/ToolWindow.h"
#include "shell/widgets/DVGridCtrl.h"

class CMoneyGraph;
class QProgressBar;
class QTabBar;

/// How the amounts of the seven currencies in the game have developed.
class CStaisticsMoneyDlg : public CToolWindow
{
public:
    CStaisticsMoneyDlg(IToolContext& context, QWidget* owner);

private:
    bool OnInitDialog() override;
    void OnBnClickedSearch();
    void OnBnClickedReset();
    void OnBnClickedSaveFile();

    GapTime ReadGapTimeSelection() const;
    void DrawGraph(int currency);
    void StartProgress();
    [[nodiscard]] bool WriteFile(const QString& name);

    CODBCStatement m_db;
    // What "Save File" writes, and what it names the file after.
    std::vector<SStaisticsMoneyInfo> m_rows;
    bool m_rowsAreWhole = true; ///< Otherwise they would stand in a file as if they were all.
    DatabaseAddress m_database; ///< That of m_db, though the operator may since have logged in elsewhere.
    Period m_period;
    GapTime m_gap;

    CDateTimeField* m_begin = new CDateTimeField("begin");
    CDateTimeField* m_end = new CDateTimeField("end");
    std::vector<CChoiceCondition> m_gapParts;
    CDVGridCtrl* m_grid = new CDVGridCtrl("moneyGrid");
    QTabBar* m_tabs;
    CMoneyGraph* m_graph;
    QProgressBar* m_progress;
};
