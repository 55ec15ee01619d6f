#pragma once

#include "shell/context/ToolWindow.h"
#include "shell/widgets/DVGridCtrl.h"
#include "war/guild/GuildStore.h"

/// Finds a guild, shows it with its members and its storage, and opens the editor and the approval of marks.
class CDVGuildAdminDlg : public CToolWindow
{
public:
    CDVGuildAdminDlg(IToolContext& context, QWidget* owner);

    /// Also true, after a report, if the database cannot say.
    bool DBIsGuildNameExist(const GuildNameText& name);

private:
    bool OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;

    void OnBnClickedSearchName();
    void OnBnClickedSearchUID();
    void OnBnClickedEditGuild();
    void OnBnClickedMarkRecognition();

    void ClearGuild();
    void Search(const GuildNameText& name, std::uint32_t guildUid);
    void SearchAgain();
    /// False, after a report, if there is no such guild or the database cannot say.
    bool DBGetGuildInfo(const GuildNameText& name, std::uint32_t guildUid);
    void GetGuildMembers();
    void GetGuildItems();
    bool UpdateGuild2DB_(const SGUILD_INFO& guild);

    void InitInfoGrid();
    void InitMemberGrid();
    void InitItemGrid();
    void FillInfoGrid();
    void AddItemGridRow(const CharacterItemRecord& item);

    CODBCStatement m_db;
    ItemMap m_items;
    RareMap m_rares;
    SGUILD_INFO m_guild;

    CTextField* m_name = new CTextField("guildNameEdit");
    CNumberField<std::uint32_t>* m_uid = new CNumberField<std::uint32_t>("guildUidEdit");
    CDVGridCtrl* m_infoGrid = new CDVGridCtrl("infoGrid");
    CDVGridCtrl* m_memberGrid = new CDVGridCtrl("memberGrid");
    CDVGridCtrl* m_itemGrid = new CDVGridCtrl("itemGrid");
};
