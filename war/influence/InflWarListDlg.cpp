/*
 * Shows one row for each record of the influence war and runs the resets of that data. Loading
 * rebuilds the grid from scratch, at the start, on Reload and after a war reset. Both resets pass
 * through ConfirmReset before anything is written, and the war reset then works through the steps
 * from GetWarResetSteps in order.
 */
#include "war/influence/InflWarListDlg.h"

#include "war/WarTexts.h"
#include "war/declaration/DeclarationOfWar.h"
#include "war/election/LeaderElection.h"

CInflWarListDlg::CInflWarListDlg(CODBCStatement& db, const IToolContext& context, QWidget* owner)
    : CDialogBase("InfluenceWar List", owner), m_db(db), m_context(context)
{
    Column{
        m_grid,
        Row{Button("reloadButton", "Reload", [this] { LoadInflWarData_(); }), m_initWar, m_initFame,
            Button("electionButton", "A Leader Election", [this] { CLeaderElection(m_db, m_context, this).DoModal(); }),
            Button("declarationButton", "DeclarationOfWar",
                   [this] { CDeclarationOfWar(m_db, m_context, this).DoModal(); }),
            Stretch{}, OkButton()},
    }
        .ApplyTo(this);
    resize(1260, 260);
}

bool CInflWarListDlg::OnInitDialog()
{
    LoadInflWarData_();
    // Reload and the two further dialogs stay open to everyone; the resets are for Administrators.
    EnableAll({m_initWar, m_initFame}, m_context.IsAdministrator());
    return true;
}

void CInflWarListDlg::OnBnClickedInitInflWarData()
{
    if (!ConfirmReset("InfluenceWar Data"))
        return;
    DBInitAllInflWarData_();
    // Reloads after a failure as well, since the steps before it have already changed the data.
    LoadInflWarData_();
}

void CInflWarListDlg::OnBnClickedInitMonthlyGuildFame()
{
    // No reload follows, as the grid shows no guild fame.
    if (ConfirmReset("all Monthly Guild Fame"))
        DBInitAllMonthlyGuildFame_();
}

// True only if the user says that the servers are down and the permission check passes. The
// question comes first, so the check is the last thing before the reset.
bool CInflWarListDlg::ConfirmReset(const char* what)
{
    if (!AskYesNo(this, Format("IMServer and FieldServer must be shutdown if you want to initialize %s.\n\n"
                               "  IMServer and FieldServer is shutdowned?",
                               what)))
        return false;
    return CheckPermission(this, m_context);
}

void CInflWarListDlg::DBInitAllInflWarData_()
{
    const CWaitCursor wait;
    // The first failure ends the reset. If the third step fails, the first two stay done and have
    // been reported, the rest do not run, and the closing message is not shown.
    for (const WarResetStep& step : GetWarResetSteps())
    {
        if (!step.run(m_db))
            return Tell(this, Format("DB Execute Error !!(%s)", step.failureName));
        Tell(this, Format("Success !!(%s)", step.successName));
    }
    Tell(this, "Success !!(Init_InflWarList)");
}

void CInflWarListDlg::DBInitAllMonthlyGuildFame_()
{
    const CWaitCursor wait;
    if (!ResetMonthlyGuildFame(m_db))
        Tell(this, "DB Execute Error !!(CInflWarListDlg::DBInitAllMonthlyGuildFame_)");
}

void CInflWarListDlg::InitInflWarGrid()
{
    m_grid->InitGrid({"InfluenceType", "Server Group ID", "Wartime Stage", "Contribution Point", "ConsecutiveVictories",
                      "Influence Leader Character Info", "Influence SubLeader_1 Character Info",
                      "Influence SubLeader_2 Character Info"});
    // Keeps the rows in the order in which the database gave them.
    m_grid->SetHeaderSort(false);
}

void CInflWarListDlg::LoadInflWarData_()
{
    // Comes before the query, so a failed load leaves the headings without rows instead of old
    // data.
    InitInflWarGrid();
    const auto loaded = LoadInfluenceWarData(m_db);
    if (!loaded)
        return Tell(this, "DB Execute Error !!(CInflWarListDlg::LoadInflWarData_)");
    for (const SINFLUENCE_WAR_DATA& war : loaded.rows)
        AddInflWarGridRow(war);
    m_grid->AutoSizeAll();
}

void CInflWarListDlg::AddInflWarGridRow(const SINFLUENCE_WAR_DATA& war)
{
    // Follows the order of the headings, which differs from that of the query: there the victories
    // come after the leaders.
    std::vector<std::string> texts{GetInfluenceTypeString(war.InfluenceType), std::to_string(war.ServerGroupID),
                                   std::to_string(war.WartimeStage), std::to_string(war.ContributionPoint),
                                   std::to_string(war.ConsecutiveVictories)};
    // Each leader fills one cell, as "Name(UID)", so the number of Leaders must match the three
    // leader headings.
    for (const SINFLUENCE_WAR_DATA::Leader& leader : war.Leaders)
        texts.push_back(Format("%s(%d)", leader.CharacterName, leader.CharacterUID));
    m_grid->AppendRow(texts);
}
