#pragma once

#include "shell/context/ToolContext.h"
#include "shell/widgets/DVGridCtrl.h"
#include "shell/widgets/DialogBase.h"
#include "war/guild/GuildStore.h"

/// Shows the guild marks that wait for approval, and approves those that an Administrator ticks.
class CGuildMarkRecognitionDlg : public CDialogBase
{
public:
    CGuildMarkRecognitionDlg(CODBCStatement& db, const IToolContext& context, QWidget* owner);

private:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnGridClicked(int row, int column);

    void DBLoadWaitingMarks();
    bool DBAcceptMark(std::uint32_t guildUid);
    std::vector<std::uint32_t> GetTickedGuilds() const;

    CODBCStatement& m_db;
    const IToolContext& m_context;

    CDVGridCtrl* m_grid = new CDVGridCtrl("markGrid");
};
