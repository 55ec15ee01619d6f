/*
 * Fills a form from a copy of a guild and writes the edits back to that copy only on OK. The copy
 * changes after the last check, so a refusal or Cancel leaves it as it was.
 */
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
    // A state outside the three choices, such as 7, cannot be selected, so the form falls back to
    // GUILD_MARK_NONE.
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
    const auto name = m_name->ReadEdited<sizeof(GuildNameText)>();
    if (!name)
        return;
    if (name->text.empty())
        return void(Refuse(m_name, "Input GuildName !!"));

    // An unchanged name skips these checks: the search for duplicates would find this very guild.
    if (!name->kept)
    {
        if (name->IsTooLong())
            return void(Refuse(m_name, Format("GuildName is invalid !!(Max: %dBytes)", GuildNameText::MAX_LENGTH)));
        if (!AskOkCancel(this, "GuildName is changed !!\n Are you apply?"))
            return;
        // A failed lookup also counts as a taken name, so no rename goes through unchecked.
        if (m_owner.DBIsGuildNameExist(name->Field()))
            return void(Refuse(m_name, Format("GuildName(%s) is already exist !!", name->text)));
    }
    m_guild.GuildName = name->Field();
    m_guild.MarkState = m_markState->Value<std::uint8_t>();
    EndDialog(true);
}
