#pragma once

#include "accounts/items/ItemStore.h"
#include "accounts/user/EditorDialog.h"
#include "shell/context/ToolWindow.h"
#include "shell/widgets/DVGridCtrl.h"

#include <span>

/// User management: finds an account, shows its live state and its characters, and opens the editors.
class CDVUserAdminDlg : public CToolWindow
{
public:
    CDVUserAdminDlg(IToolContext& context, QWidget* owner);

    void SendKeepAlive() override;

private:
    /// In the order of the radio buttons.
    enum SearchKind
    {
        ByAccountName,
        ByCharacterName,
        ByAccountNumber,
        ByCharacterNumber,
    };

    /// One of the three characters that an account can have.
    struct CharacterSlot
    {
        QLabel* label;
        CTextField* field;
        QPushButton* load;
        NameText name;
    };

    bool OnInitDialog() override;
    void OnCancel() override;

    void OnBnClickedSearch();
    void OnBnClickedLoadCharacter(std::size_t slot);
    void OnBnClickedRefresh();
    void OnBnClickedReset();

    // In DVUserAdminDlgCommands.cpp.
    void OnBnClickedBlockAccount();
    void OnBnClickedBlockedList();
    void OnBnClickedEditAccount();
    void OnBnClickedEditPremium();
    void OnBnClickedEditArmorCollection();
    void OnBnClickedEditCharacter();
    void OnBnClickedDeletedCharacter();
    void OnBnClickedInfluenceWarList();
    void OnBnClickedSetInfluenceRate();
    void OnBnClickedInitializeInfluence();
    void OnBnClickedInfinityInit();
    void SendBlockAccount(SBLOCKED_ACCOUNT_INFO block, const NameText& adminName);
    /// Reports the outcome, and gives whether the character was written.
    bool SaveCharacter(const SCHARACTER& edited);
    void ShowNewCharacterName(const NameText& name);

    // In DVUserAdminDlgItems.cpp.
    void OnNMRClickGridItemList(int row, int column);
    void OnNMDblclkGridItemList(int row);
    void OnAddItem();
    void OnModifyItem();
    void OnDeleteItem();
    void OnItemInformation();
    void RunItemEditor(bool readOnly);
    void InitItemGrid();
    void LoadCharacterItems(const NameText& characterName);
    void AddItemGridRow(std::size_t index);
    CharacterItemRecord GetSelectedItemRecord(int row) const;
    ItemOwner GetItemOwner() const;
    bool CheckItemCommandAllowed();
    /// All that the character holds now, by which the chosen records are brought up to date. Nothing, and the operator
    /// is told, if that failed or one of them is gone. The list may be older than the block, so no change starts from
    /// it.
    std::optional<CharacterItems> ReloadChosenItems(std::span<CharacterItemRecord> chosen);

    template <class Record>
    void SendOrTell(const Record& message)
    {
        if (!m_preServer->Send(message))
            Tell(this, PRESERVER_DISCONNECTED);
    }

    void OnPreServerMessage(const Message& message);
    void OnAccountInfo(const MSG_PA_ADMIN_GET_ACCOUNT_INFO_OK& reply);
    void RequestAccountInfo(const NameText& characterName = {});
    /// What the state box shows without an answer: nothing, or that the link has ended.
    void ShowStateUnknown();
    void OfferUnblock();
    void SendUnblockAccount(const NameText& accountName, const NameText& adminName);
    /// The name as a message carries it; nothing, and the operator is told, when it has more bytes than that.
    std::optional<MessageName> SendableName(std::string_view what, std::string_view name);

    void Search();
    void SearchAccountAndCharacters(const std::string& text, SearchKind kind);
    void LoadCharacterInfo(const NameText& characterName);
    /// Before any change: the player may have played on since the load. False, and the operator is told, unless the
    /// name is still that of the same character of the shown account.
    bool ReloadCharacter();
    void FillUserInfoGrid(const SCHARACTER& character);
    void GetInfluenceLeaderCharacterInfo(std::uint8_t influence);

    CharacterSlot MakeCharacterSlot(std::size_t slot, const char* label);
    void InitGrids();
    void ResetCharacterControls();
    void ResetSearchResult(bool keepSearchText);
    void UpdateButtonStates();
    bool IsShownAccount(std::string_view accountName) const;
    bool IsCharacterLoaded() const { return m_character.UniqueNumber != 0; }
    /// An editor that does not know all items and options would drop those that it does not know.
    bool CheckTablesComplete();

    CODBCStatement m_db;
    SocketPtr<CDVAdminPreWinSocket> m_preServer;
    ItemTables m_tables;

    NameText m_accountName;
    std::uint32_t m_accountNumber = 0; ///< 0 when the search found no row for the name.
    AccountState m_state;
    NameText m_characterName;
    SCHARACTER m_character;
    InfluenceLeaders m_leaders;
    CharacterItems m_items; ///< A row's data word is its index here.
    const EditContext m_edit{Context(), m_db, m_tables, m_state, m_preServer};

    CTextField* m_searchText = new CTextField("searchEdit");
    CRadioGroup* m_searchKind =
        new CRadioGroup("searchKind", {"Account Name", "Character Name", "Account UID", "Character UID"});
    CTextField* m_account = new CTextField("accountEdit", CTextField::ReadOnly);
    CTextField* m_accountType = new CTextField("accountTypeEdit", CTextField::ReadOnly);
    CTextField* m_stateText = new CTextField("stateEdit", CTextField::ReadOnly);
    std::array<CharacterSlot, 3> m_slots{MakeCharacterSlot(0, "Character1"), MakeCharacterSlot(1, "Character2"),
                                         MakeCharacterSlot(2, "Character3")};
    CDVGridCtrl* m_userInfoGrid = new CDVGridCtrl("userInfoGrid");
    CDVGridCtrl* m_itemGrid = new CDVGridCtrl("itemGrid");
    QPushButton* m_refresh = Button("refreshButton", "Refresh", [this] { OnBnClickedRefresh(); });

    /// Each command's button, and the rule that enables it.
    std::vector<std::pair<QPushButton*, bool AccountCommands::*>> m_commands;
};
