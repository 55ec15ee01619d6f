#include "war/guild/EditGuildDlg.h"

#include "war/guild/DVGuildAdminDlg.h"

CEditGuildDlg::CEditGuildDlg(SGUILD_INFO guild, bool editable, CDVGuildAdminDlg& owner)
    : CDialogBase("Edit Guild", &owner), m_owner(owner), m_guild(std::move(guild))
{
    auto* uid = new CTextField("guildUidEdit", CTextField::ReadOnly);
    uid->SetText(std::to_string(m_guild.GuildUID));
    m_name->SetText(m_guild.GuildName);
    for (const GuildMarkState state : {GUILD_MARK_NONE, GUILD_MARK_WAITING, GUILD_MARK_NORMAL})
        m_markState->Add(GetGuildMarkStateString(state), state);
    if (!m_markState->Select(m_guild.MarkState))
        m_markState->Select(GUILD_MARK_NONE);
    EnableAll({m_name, m_markState}, editable);

    Column{Form{{"Guild UID:", uid}, {"Guild Name:", m_name}, {"Mark State:", m_markState}},
           Buttons{OkButton(), CancelButton()}}
        .ApplyTo(this);
    m_name->setFocus();
}

void CEditGuildDlg::OnOK()
{
    std::string name;
    if (!m_name->Read(name))
        return;
    if (name.empty())
        return void(Refuse(m_name, "Input GuildName !!"));

    // The stored name may fill all 30 bytes. Left alone, it stays as it is; a typed one must leave room for the zero.
    if (name != m_guild.GuildName.View())
    {
        if (name.size() > GuildNameText::MAX_LENGTH)
            return void(Refuse(m_name, Format("GuildName is invalid !!(Max: %dBytes)", GuildNameText::MAX_LENGTH)));
        if (!AskOkCancel(this, "GuildName is changed !!\n Are you apply?"))
            return;
        if (m_owner.DBIsGuildNameExist(name))
            return void(Refuse(m_name, Format("GuildName(%s) is already exist !!", name)));
        m_guild.GuildName = name;
    }
    m_guild.MarkState = m_markState->Value<std::uint8_t>();
    EndDialog(true);
}
