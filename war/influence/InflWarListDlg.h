/*
 * A dialog that works on its opener's statement and context, and lends both to the election and
 * declaration dialogs it opens.
 */
#pragma once

#include "shell/context/ToolContext.h"
#include "shell/widgets/DVGridCtrl.h"
#include "shell/widgets/DialogBase.h"
#include "war/influence/InflWarStore.h"

/// The state of the nation war, the resets of its data, and the way to declarations and elections.
class CInflWarListDlg : public CDialogBase
{
public:
    CInflWarListDlg(CODBCStatement& db, const IToolContext& context, QWidget* owner);

private:
    bool OnInitDialog() override;

    void OnBnClickedInitInflWarData();
    void OnBnClickedInitMonthlyGuildFame();
    bool ConfirmReset(const char* what);
    void DBInitAllInflWarData_();
    void DBInitAllMonthlyGuildFame_();

    void InitInflWarGrid();
    void LoadInflWarData_();
    void AddInflWarGridRow(const SINFLUENCE_WAR_DATA& war);

    // References, not copies: both must outlive the dialog.
    CODBCStatement& m_db;
    const IToolContext& m_context;

    CDVGridCtrl* m_grid = new CDVGridCtrl("warGrid");
    // The reset buttons are members because OnInitDialog enables them by the user's rights. Their
    // handlers capture this, which is sound as they run on a click, after construction.
    QPushButton* m_initWar =
        Button("initWarButton", "Initialize InfluenceWar Data", [this] { OnBnClickedInitInflWarData(); });
    QPushButton* m_initFame =
        Button("initFameButton", "Initialize all Monthly Guild Fame", [this] { OnBnClickedInitMonthlyGuildFame(); });
};
