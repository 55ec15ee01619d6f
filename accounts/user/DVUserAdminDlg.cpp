/*
 * Finds an account and its characters in the game database and combines them with the account's
 * live state from the PreServer. A search fills the character slots and the account, then asks the
 * PreServer; the answer lands in m_state, and UpdateButtonStates derives the enabled commands from
 * it. Loading a character fills the table and the items and asks again. Most edits need a blocked
 * account, so a search, a reset and closing first offer to lift the block, while m_accountName and
 * m_state still describe it.
 */
#include "accounts/user/DVUserAdminDlg.h"

#include "accounts/blocks/BlockAccountDlg.h"
#include "accounts/user/CharacterTable.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QSplitter>

CDVUserAdminDlg::CDVUserAdminDlg(IToolContext& context, QWidget* owner)
    : CToolWindow("Dravel User Manager Tool", context, owner)
{
    using Commands = AccountCommands;
    // Stores each button with a pointer to the AccountCommands member that governs it, and returns
    // the button for the layout. A button made without this helper is not touched by
    // UpdateButtonStates and has to be enabled by hand, as m_refresh is.
    const auto command = [this](const char* name, const char* text, bool Commands::*rule, std::function<void()> run) {
        return m_commands.emplace_back(Button(name, text, std::move(run)), rule).first;
    };
    const auto character = [this](std::size_t slot) -> std::vector<LayoutItem> {
        return {m_slots[slot].label, Row{m_slots[slot].field, m_slots[slot].load}};
    };

    // Room that is gained goes to the items' many columns.
    auto* tables = new QSplitter;
    tables->addWidget(Group("User Information(DB)", Column{m_userInfoGrid}));
    tables->addWidget(Group("User Item List", Column{m_itemGrid}));
    tables->setChildrenCollapsible(false);
    tables->setStretchFactor(1, 1);
    // Eighty digits wide: the average width of a font with Hangul counts its wide characters, and would leave the
    // items next to nothing.
    tables->setSizes({fontMetrics().horizontalAdvance(QString(80, QLatin1Char('0'))), 1});

    Column{
        Row{m_searchText, m_searchKind, AsDefault(Button("searchButton", "Search", [this] { OnBnClickedSearch(); }))},
        Row{
            Share(1, Form{{"Account", Row{m_account, m_accountType}},
                          {"State", m_stateText},
                          {Row{command("blockButton", "Account Block", &Commands::block,
                                       [this] { OnBnClickedBlockAccount(); }),
                               command("editBlockButton", "Edit Block Info", &Commands::whileBlocked,
                                       [this] { OnBnClickedBlockAccount(); }),
                               command("unblockButton", "Account Unblock", &Commands::whileBlocked,
                                       [this] { OfferUnblock(); }),
                               command("deletedCharacterButton", "DeletedCharacter", &Commands::whileBlocked,
                                       [this] { OnBnClickedDeletedCharacter(); })}}}),
            Share(1, Form{character(0), character(1), character(2)}),
        },
        Share(1, tables),
        Row{command("editAccountButton", "Edit Account", &Commands::editAccount, [this] { OnBnClickedEditAccount(); }),
            command("editCharacterButton", "Edit Character", &Commands::editCharacter,
                    [this] { OnBnClickedEditCharacter(); }),
            command("editPremiumButton", "Edit Premium", &Commands::editPremium, [this] { OnBnClickedEditPremium(); }),
            command("editCollectionButton", "Edit Armor Collection", &Commands::editAccount,
                    [this] { OnBnClickedEditArmorCollection(); }),
            Stretch{}},
        Row{command("blockedListButton", "Account Blocked List", &Commands::general,
                    [this] { OnBnClickedBlockedList(); }),
            command("influenceWarListButton", "InfluenceWar List", &Commands::general,
                    [this] { OnBnClickedInfluenceWarList(); }),
            command("initializeInfluenceButton", "Initialize Influence", &Commands::general,
                    [this] { OnBnClickedInitializeInfluence(); }),
            command("influenceRateButton", "Set Influence Rate", &Commands::general,
                    [this] { OnBnClickedSetInfluenceRate(); }),
            command("initializeInfinityButton", "Infinity information initialization", &Commands::general,
                    [this] { OnBnClickedInfinityInit(); }),
            Stretch{}, m_refresh, Button("resetButton", "Reset", [this] { OnBnClickedReset(); }), CancelButton("End")},
    }
        .ApplyTo(this);
    resize(1260, 820);

    // A wrapped value needs more or fewer lines when its column changes width, so the row heights
    // are worked out again at each resize.
    m_userInfoGrid->setWordWrap(true);
    connect(m_userInfoGrid->horizontalHeader(), &QHeaderView::sectionResized, m_userInfoGrid,
            &QTableView::resizeRowsToContents);
    connect(m_itemGrid, &CGridCtrl::RightClicked, this, &CDVUserAdminDlg::OnNMRClickGridItemList);
    connect(m_itemGrid, &CGridCtrl::DoubleClicked, this, &CDVUserAdminDlg::OnNMDblclkGridItemList);
}

CDVUserAdminDlg::CharacterSlot CDVUserAdminDlg::MakeCharacterSlot(std::size_t slot, const char* label)
{
    // Slots count from 0 but names from 1: slot 0 gets "character1Edit" and "character1Button".
    const QString name = QString("character%1").arg(slot + 1);
    return {Label("", label), new CTextField(name + "Edit", CTextField::ReadOnly),
            Button(name + "Button", "OK", [this, slot] { OnBnClickedLoadCharacter(slot); })};
}

bool CDVUserAdminDlg::OnInitDialog()
{
    // Both resets come before the connections, so that the window starts empty with its commands
    // set for an unknown account. m_preServer is still null here, which ShowStateUnknown allows
    // for.
    ResetCharacterControls();
    ResetSearchResult(false);

    m_preServer = ConnectPreServer("CDVUserAdminDlg's PreServer Socket",
                                   [this](const Message& message) { OnPreServerMessage(message); });
    if (!m_preServer)
        return false;
    // The window stays open without its link, but what the link said last is no longer news.
    connect(m_preServer.get(), &CWinSocket::Ended, this, [this] { ShowStateUnknown(); });
    if (!ConnectGameDatabase(m_db))
        return TellDatabaseNotConnected();

    m_tables = LoadItemTables(m_db, Context().GetLocalization());
    // Incomplete item tables do not close the window, since accounts and characters can still be
    // read; CheckTablesComplete reports the gap later.
    if (!m_tables.complete)
        Tell(this, "DB Execute Error !!(CDVUserAdminDlg::OnInitDialog)");

    // Brings back the text of the last search, which Search saves.
    Context().GetProfile().ReadProfileSettings();
    m_searchText->setText(Context().GetProfile().m_strAccountNameInput);
    // So that typing replaces the last search, and does not add to it.
    m_searchText->selectAll();
    m_searchText->setFocus();
    return true;
}

void CDVUserAdminDlg::OnCancel()
{
    // Must come before EndDialog, while the window can still ask and send.
    OfferUnblock();
    EndDialog();
}

void CDVUserAdminDlg::SendKeepAlive()
{
    if (m_preServer && m_preServer->IsConnected())
        m_preServer->WriteMessageType(T_PM_CONNECT_ALIVE);
}

void CDVUserAdminDlg::OnBnClickedSearch()
{
    // Search wipes the account name and the block that an unblock needs, so the offer comes first.
    OfferUnblock();
    Search();
}

void CDVUserAdminDlg::Search()
{
    // The old result goes before the input is checked, so a refused search leaves an empty window
    // and not the previous account under new search text.
    ResetCharacterControls();
    ResetSearchResult(true);

    std::string text;
    if (!m_searchText->Read(text))
        return;
    text = std::string(Trim(text));
    m_searchText->SetText(text);

    const auto kind = static_cast<SearchKind>(m_searchKind->Value());
    if (text.empty())
        return void(Refuse(m_searchText, "Enter the account"));
    // Cut, the name would find another account or character, whose name is the shorter.
    if ((kind == ByAccountName || kind == ByCharacterName) && text.size() > NAME_COLUMN_WIDTH)
        return void(Refuse(m_searchText, NameTooLongText(kind == ByAccountName ? "account name" : "character name",
                                                         text, NAME_COLUMN_WIDTH)));
    // Digits are checked before the range, so each mistake gets its own message: "12a" or "-5" is
    // not a number, while 4294967296 is one but exceeds 32 bits.
    if (kind == ByAccountNumber || kind == ByCharacterNumber)
    {
        if (text.find_first_not_of("0123456789") != std::string::npos)
            return void(Refuse(m_searchText, "Only numbers available!"));
        if (!ParseNumber<std::uint32_t>(text))
            return void(Refuse(m_searchText, "The number is too large !!"));
    }

    SearchAccountAndCharacters(text, kind);
    // Reached only by text that passed the checks, whether or not the search found anything, so
    // refused text is never remembered.
    Context().GetProfile().m_strAccountNameInput = ToQString(text);
    if (!Context().GetProfile().WriteProfileSettings())
        Tell(this, "Can not save the profile settings !!");
}

void CDVUserAdminDlg::SearchAccountAndCharacters(const std::string& text, SearchKind kind)
{
    const CWaitCursor wait;
    // A name that happens to be digits parses too, but does no harm: the number is passed on only
    // for the two kinds that search by number. Just one of the four criteria is filled; the others
    // stay empty or 0.
    const std::uint32_t number = ParseNumber<std::uint32_t>(text).value_or(0);
    const auto found = FindCharacters(m_db, {.accountName = kind == ByAccountName ? text : "",
                                             .accountNumber = kind == ByAccountNumber ? number : 0,
                                             .characterName = kind == ByCharacterName ? text : "",
                                             .characterNumber = kind == ByCharacterNumber ? number : 0});
    if (!found)
        return Tell(this, WithMisfit("Error", found));

    // Rows beyond the number of slots are not shown.
    for (std::size_t row = 0; row < std::min(found.rows.size(), m_slots.size()); ++row)
    {
        CharacterSlot& slot = m_slots[row];
        slot.name = found.rows[row].characterName;
        slot.field->SetText(slot.name);
        EnableAll({slot.label, slot.field, slot.load}, true);
    }

    // Stands in for an account that has no characters to show: it carries the typed name and
    // number 0. Only a search by account name goes on with it, so that the PreServer can still be
    // asked about that name. Number 0 keeps the account edits off.
    FoundCharacter account{.accountName = NameText::Whole(text)};
    // The last row supplies the account's name and number.
    if (!found.rows.empty())
        account = found.rows.back();
    else if (kind == ByAccountName)
        Tell(this, "Account does not exist.(account may possibly be blocked)");
    else
        return Tell(this, "Account or character does not exist.");
    m_accountNumber = account.accountNumber;

    // If this fails, m_accountName stays empty, so no state is requested and every command that
    // depends on the state stays off.
    const auto type = LoadAccountType(m_db, account.accountName);
    if (!type)
        return Tell(this, "Get AccountType error !!");
    m_accountType->SetText(GetRaceString(type.row.value_or(ACCOUNT_TYPE_NORMAL)));

    // Must be set before the request, because an answer is accepted only if it names the shown
    // account.
    m_accountName = account.accountName;
    m_account->SetText(m_accountName);
    if (!MessageName::Fit(m_accountName))
        Tell(this, NameTooLongText<20>("account name", m_accountName));
    RequestAccountInfo();
}

void CDVUserAdminDlg::OnBnClickedLoadCharacter(std::size_t slot)
{
    // Taken from the slot and kept, because a refresh or ReloadCharacter loads by this name again.
    m_characterName = m_slots[slot].name;
    // Another character starts at the top of its table and the top left of its items; a refresh stays in place.
    InitItemGrid();
    m_userInfoGrid->ScrollToTopLeft();
    OnBnClickedRefresh();
    m_refresh->setEnabled(true);
    // Only the loaded character's label and field stay enabled, which marks it. The load buttons
    // are left alone, so the operator can switch to another slot.
    for (const CharacterSlot& each : m_slots)
        EnableAll({each.label, each.field}, &each == &m_slots[slot]);
}

void CDVUserAdminDlg::OnBnClickedRefresh()
{
    const CWaitCursor wait;
    LoadCharacterInfo(m_characterName);
    LoadCharacterItems(m_characterName);
}

void CDVUserAdminDlg::OnBnClickedReset()
{
    // The same order as in a search: the offer needs what the resets erase.
    OfferUnblock();
    ResetCharacterControls();
    ResetSearchResult(false);
    m_searchText->setFocus();
}

void CDVUserAdminDlg::LoadCharacterInfo(const NameText& characterName)
{
    // The same character comes back where the operator was in its table.
    m_userInfoGrid->RefillInPlace([&] {
        // Nothing of the character before may stay to be read, or edited, as this one's.
        m_character = {};
        m_userInfoGrid->SetRowCount(1);
        // With m_character empty, editing a character is off from here on, and stays off if the
        // load fails.
        UpdateButtonStates();

        const auto loaded = LoadCharacter(m_db, characterName);
        if (!loaded)
            return Tell(this, WithMisfit("Error in character information search.", loaded));
        // The numbers 0 and UINT32_MAX both count as no character, even when a row came back.
        if (!loaded.row || loaded.row->UniqueNumber == 0 || loaded.row->UniqueNumber == UINT32_MAX)
            return Tell(this, "Corresponding character does not exist");

        m_character = *loaded.row;
        FillUserInfoGrid(m_character);
        // Asks again, now with the character's name. The answer updates the buttons when it
        // arrives, so they are not updated here.
        RequestAccountInfo(m_character.CharacterName);
    });
}

// Loads the shown character afresh by name and returns true only if it is still the same one, with
// the same unique number and the shown account. A name can pass to another character between two
// loads, and an edit would then hit the wrong one.
bool CDVUserAdminDlg::ReloadCharacter()
{
    const CWaitCursor wait;
    const std::uint32_t shown = m_character.UniqueNumber;
    LoadCharacterInfo(m_characterName);
    // LoadCharacterInfo leaves the buttons to the PreServer's answer; this sets them at once from
    // the state known so far.
    UpdateButtonStates();
    // The number alone is not enough: if nothing was loaded before and the load fails, both
    // numbers are 0. The account test then fails, because the empty record has no account name.
    if (m_character.UniqueNumber == shown && IsShownAccount(m_character.AccountName))
        return true;
    // A failed load has already been reported by LoadCharacterInfo, so only a changed character
    // needs a message.
    if (IsCharacterLoaded())
        Tell(this, "This name now belongs to another character. Search again !!");
    return false;
}

void CDVUserAdminDlg::FillUserInfoGrid(const SCHARACTER& character)
{
    m_userInfoGrid->SetRowCount(1);
    // Must run before GetCharacterTable, which compares the character with m_leaders.
    GetInfluenceLeaderCharacterInfo(character.InfluenceType);
    for (const CharacterTableRow& row : GetCharacterTable(character, m_leaders))
        m_userInfoGrid->AppendRow({row.label, row.value});
    m_userInfoGrid->AutoSizeAll();
    // A long value wraps, so that the table never scrolls sideways.
    m_userInfoGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Comes last, because the heights depend on the final width of the value column.
    m_userInfoGrid->resizeRowsToContents();
}

void CDVUserAdminDlg::GetInfluenceLeaderCharacterInfo(std::uint8_t influence)
{
    if (!LoadInfluenceLeaders(m_db, influence, m_leaders))
        Tell(this, "DB ExecuteQuery Error !!(CDVUserAdminDlg::GetInfluenceLeaderCharacterInfo_)");
}

void CDVUserAdminDlg::OnPreServerMessage(const Message& message)
{
    switch (TypeOf(message))
    {
    case T_PA_ADMIN_CONNECT_OK:
        // A normal account has no business in this tool, so the window closes, by the same path as
        // the End button.
        if (DecodeMessage<MSG_PA_ADMIN_CONNECT_OK>(message).AccountType == ACCOUNT_TYPE_NORMAL)
        {
            Tell(this, "Fail PreServer2 certification!!");
            OnCancel();
        }
        break;
    case T_PA_ADMIN_GET_ACCOUNT_INFO_OK: OnAccountInfo(DecodeMessage<MSG_PA_ADMIN_GET_ACCOUNT_INFO_OK>(message)); break;
    case T_PA_ADMIN_BLOCK_ACCOUNT_OK:
        // The confirmation does not change m_state itself; it asks for the account's state again,
        // so that OnAccountInfo remains the one place where an answer is stored. Confirmations for
        // an account no longer shown are ignored.
        if (IsShownAccount(DecodeMessage<MSG_PA_ADMIN_BLOCK_ACCOUNT_OK>(message).Block.AccountName))
            RequestAccountInfo();
        break;
    case T_PA_ADMIN_UNBLOCK_ACCOUNT_OK:
        if (IsShownAccount(DecodeMessage<MSG_PA_ADMIN_UNBLOCK_ACCOUNT_OK>(message).Name))
            RequestAccountInfo();
        break;
    default: break;
    }
}

void CDVUserAdminDlg::OnAccountInfo(const MSG_PA_ADMIN_GET_ACCOUNT_INFO_OK& reply)
{
    // The answer to an earlier search can arrive after the next one.
    if (!IsShownAccount(reply.AccountName))
        return;
    m_state = {.known = true, .online = reply.IsOnline != 0, .blocked = reply.IsBlocked != 0, .block = reply.Block};
    UpdateButtonStates();
    m_stateText->SetText(GetAccountStateText(reply));
}

void CDVUserAdminDlg::RequestAccountInfo(const NameText& characterName)
{
    // A stored name may fill all 20 bytes; the PreServer takes 19 and their zero. An account whose name does not fit
    // is never asked for, so that its state stays unknown and no command acts on it. A character whose name does not
    // fit is left out, and the account alone is asked for.
    const std::optional<MessageName> account = MessageName::Fit(m_accountName);
    const MessageName character = MessageName::Fit(characterName).value_or(MessageName{});
    // Without the connection the database can still be read; the state box then stays empty.
    if (!account || !m_preServer->Send(MSG_PA_ADMIN_GET_ACCOUNT_INFO{*account, character}))
    {
        // Clearing the state turns off the commands that need a known or blocked account, so none
        // acts on old news.
        m_state = {};
        if (account)
            ShowStateUnknown();
        else
            m_stateText->SetText(Format("Not handled: the account name has %d bytes", m_accountName.View().size()));
        UpdateButtonStates();
    }
}

// Tells the operator when a name does not fit, so callers can simply stop on nullopt. A name of 20
// bytes is refused, one of 19 passes.
std::optional<MessageName> CDVUserAdminDlg::SendableName(std::string_view what, std::string_view name)
{
    std::optional<MessageName> fitted = MessageName::Fit(name);
    if (!fitted)
        Tell(this, NameTooLongText<20>(what, name));
    return fitted;
}

void CDVUserAdminDlg::ShowStateUnknown()
{
    // A link that has ended gets a message; one not yet made, or alive but without an answer,
    // leaves the box empty.
    if (m_preServer && m_preServer->HasEnded())
        m_stateText->SetText(PRESERVER_DISCONNECTED);
    else
        m_stateText->clear();
}

void CDVUserAdminDlg::OfferUnblock()
{
    // The order matters: an account that is not blocked causes no question at all, and the
    // operator is asked only after the state check has passed.
    if (m_state.blocked && m_edit.RequireCurrentState(this) && AskYesNo(this, "Do you want to unblock this account?"))
        SendUnblockAccount(m_accountName, Context().GetLoginID());
}

void CDVUserAdminDlg::SendUnblockAccount(const NameText& accountName, const NameText& adminName)
{
    // The kept block must belong to the shown account, since its dates and reasons are sent along
    // with that account's name.
    if (!m_state.blocked || !IsShownAccount(m_state.block.AccountName))
        return;
    if (!Context().IsAdministrator())
        return Tell(this, "Permission denied !!");
    const auto account = SendableName("account name", accountName);
    // Tried only if the account name fits, so the operator gets one message and not two.
    const auto admin = account ? SendableName("operator name", adminName) : std::nullopt;
    if (!admin)
        return;

    const SBLOCKED_ACCOUNT_INFO& kept = m_state.block;
    if (const std::optional<std::string> tooLong = FindReasonTooLongToSend(kept))
        return Tell(this, *tooLong);
    // Returns the block as the PreServer reported it, with the operator as administrator. Nothing
    // changes here; the confirmation triggers a new request. If a search has replaced the account
    // by then, that confirmation is ignored.
    SendOrTell(MSG_PA_ADMIN_UNBLOCK_ACCOUNT{{.AccountName = *account,
                                             .BlockedType = kept.BlockedType,
                                             .StartDate = kept.StartDate,
                                             .EndDate = kept.EndDate,
                                             .AdminAccountName = *admin,
                                             .BlockedReason = kept.BlockedReason,
                                             .BlockedReasonForOnlyAdmin = kept.BlockedReasonForOnlyAdmin}});
}

bool CDVUserAdminDlg::IsShownAccount(std::string_view accountName) const
{
    // An empty shown name matches nothing. Otherwise an empty m_character would match an empty
    // window and count as a loaded character.
    return !m_accountName.IsEmpty() && EqualsIgnoringCase(accountName, m_accountName);
}

bool CDVUserAdminDlg::CheckTablesComplete()
{
    if (!m_tables.complete)
        Tell(this, "The item tables failed to load. Open this window again !!");
    return m_tables.complete;
}

void CDVUserAdminDlg::UpdateButtonStates()
{
    // An account counts as found when its number is not 0, and a character as loaded when its
    // account is the shown one. Call this after any change to m_state, m_accountNumber,
    // m_accountName or m_character, since the buttons do not follow by themselves.
    const AccountCommands allowed = AllowedCommands(Context().GetAccountType(), m_state, m_accountNumber != 0,
                                                    IsShownAccount(m_character.AccountName));
    for (const auto& [button, rule] : m_commands)
        button->setEnabled(allowed.*rule);
}

void CDVUserAdminDlg::InitGrids()
{
    m_userInfoGrid->InitFixedGrid({"Classification", "Value"});
    InitItemGrid();
}

void CDVUserAdminDlg::ResetCharacterControls()
{
    // Only disables the slots; their names and texts are cleared by ResetSearchResult, which
    // callers run right after.
    for (const CharacterSlot& slot : m_slots)
        EnableAll({slot.label, slot.field, slot.load}, false);
    m_characterName = {};
}

void CDVUserAdminDlg::ResetSearchResult(bool keepSearchText)
{
    if (!keepSearchText)
    {
        m_searchText->clear();
        m_searchKind->SetValue(ByAccountName);
    }
    for (CTextField* field : {m_account, m_accountType, m_stateText})
        field->clear();
    for (CharacterSlot& slot : m_slots)
    {
        slot.name = {};
        slot.field->clear();
    }
    // With the name empty, a late answer for the previous account no longer matches and is
    // dropped.
    m_accountName = {};
    m_accountNumber = 0;
    m_state = {};
    ShowStateUnknown();
    m_character = {};

    m_refresh->setEnabled(false);
    // Has to follow the clearing above, since it reads those fields.
    UpdateButtonStates();
    InitGrids();
}
