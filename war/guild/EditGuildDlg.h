#pragma once

#include "shell/widgets/DialogBase.h"
#include "war/guild/Guild.h"

class CDVGuildAdminDlg;

/// Edits the name and the mark's state in a copy of a guild. Its opener stores them.
class CEditGuildDlg : public CDialogBase
{
public:
    CEditGuildDlg(SGUILD_INFO guild, bool editable, CDVGuildAdminDlg& owner);

    const SGUILD_INFO& GetGuild() const { return m_guild; }

private:
    void OnOK() override;

    CDVGuildAdminDlg& m_owner;
    SGUILD_INFO m_guild;

    CTextField* m_name = new CTextField("guildNameEdit");
    CChoiceField* m_markState = new CChoiceField("markState");
};
