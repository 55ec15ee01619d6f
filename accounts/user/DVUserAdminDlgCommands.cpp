// The user-management window's command buttons.

#include "accounts/account/AccountInfoDlg.h"
#include "accounts/blocks/BlockAccountDlg.h"
#include "accounts/blocks/BlockAccountListDlg.h"
#include "accounts/character/CharacterInfoDlg.h"
#include "accounts/character/CharacterStore.h"
#include "accounts/collection/ArmorCollectionEditDlg.h"
#include "accounts/deleted/DeletedCharacter.h"
#include "accounts/premium/PremiumInfoDlg.h"
#include "accounts/user/DVUserAdminDlg.h"
#include "war/influence/InflWarListDlg.h"
#include "war/rate/DlgSetInfluenceRate.h"

namespace
{

// This is 43200 seconds. The comparison that uses it is strict, so 43199 seconds left are refused
// and 43200 pass.
constexpr int MIN_BLOCK_SECONDS_FOR_PREMIUM = 12 * 3600;

} // namespace

// The name is checked before the editor opens, so one that no message can carry is refused before
// the operator has filled in a block. Nothing is written here: the confirmed block goes out
// through SendBlockAccount.
void CDVUserAdminDlg::OnBnClickedBlockAccount()
{
    const auto account = SendableName("account name", m_accountName);
    if (!account || !m_edit.RequireCurrentState(this))
        return;
    CBlockAccountDlg editor(*account, m_edit, this);
    if (editor.DoModal())
        SendBlockAccount(editor.GetBlock(), Context().GetLoginID());
}

// The block is taken by value because the operator's name is put into this copy before it is sent.
// The administrator right is tested here, just before sending, so it holds for whoever calls.
void CDVUserAdminDlg::SendBlockAccount(SBLOCKED_ACCOUNT_INFO block, const NameText& adminName)
{
    if (!Context().IsAdministrator())
        return Tell(this, "Permission denied !!");
    const auto admin = SendableName("operator name", adminName);
    if (!admin)
        return;
    block.AdminAccountName = *admin;
    SendOrTell(MSG_PA_ADMIN_BLOCK_ACCOUNT{block});
}

void CDVUserAdminDlg::OnBnClickedBlockedList()
{
    CBlockAccountListDlg(m_db, this).DoModal();
}

void CDVUserAdminDlg::OnBnClickedEditAccount()
{
    if (m_accountName.IsEmpty())
        return;
    // A change of authority is told to the PreServer by the account's name, so an account that it cannot be told of
    // is not changed either.
    const auto account = SendableName("account name", m_accountName);
    if (!account || !m_edit.RequireCurrentState(this))
        return;
    CAccountInfoDlg editor(m_accountName, m_edit, this);
    if (!editor.DoModal())
        return;
    // The type field is set before the comparison below, so it is brought up to date even when the
    // authority has stayed the same and no message goes out.
    m_accountType->SetText(GetRaceString(editor.GetStoredType()));

    // Only the bits under ACCOUNT_TYPE_MASK count as authority. An edit that changes nothing but
    // the other bits ends here without a message.
    const std::uint16_t oldAuthority = editor.GetLoadedType() & ACCOUNT_TYPE_MASK;
    const std::uint16_t newAuthority = editor.GetStoredType() & ACCOUNT_TYPE_MASK;
    if (newAuthority != oldAuthority)
        SendOrTell(MSG_PA_ADMIN_LOG_ACCOUNT_ACCOUNTTYPE_CHANGE{*account, m_accountNumber, oldAuthority, newAuthority});
}

void CDVUserAdminDlg::OnBnClickedEditPremium()
{
    // A missing name or a number of 0 ends silently, while an ended link is told to the operator
    // by the check itself.
    if (m_accountName.IsEmpty() || m_accountNumber == 0 || !m_edit.RequireCurrentState(this))
        return;
    // The time limit binds only an operator who may edit now. With 11 hours left, 39600 is below
    // 43200 and he is refused; one without the edit right gets the dialog however little time
    // remains.
    if (m_edit.MayEdit() && m_state.block.EndDate.GetTimeDiffInSeconds(Context().Now()) < MIN_BLOCK_SECONDS_FOR_PREMIUM)
        return Tell(this, "More than 12hour must remain to account block cancellation.");
    CPremiumInfoDlg(m_accountName, m_accountNumber, m_edit, this).DoModal();
}

void CDVUserAdminDlg::OnBnClickedEditArmorCollection()
{
    if (!m_accountName.IsEmpty() && m_edit.RequireCurrentState(this) && CheckTablesComplete())
        CArmorCollectionEditDlg(m_accountNumber, m_edit, this).DoModal();
}

// The character is read again before the editor opens, so the edit starts from the stored values
// and not from those of the last search.
void CDVUserAdminDlg::OnBnClickedEditCharacter()
{
    if (!IsCharacterLoaded() || !m_edit.RequireCurrentState(this) || !ReloadCharacter())
        return;
    CCharacterInfoDlg editor(m_character, m_leaders, m_edit, this);
    // The order of the chain matters: the right is asked for only after the editor was confirmed,
    // because the block can end while it is open, and SaveCharacter runs only if the right still
    // holds.
    const bool saved = editor.DoModal() && m_edit.RequireEditRight(this, "Now, you can't update Character !! Retry") &&
                       SaveCharacter(editor.GetEditedCharacter());
    // A deletion changes which characters the account has, so the whole search is run again.
    // Otherwise the reload goes by m_characterName, which SaveCharacter has already set to the new
    // name after a rename.
    if (editor.WasDeleted())
        Search();
    else if (saved || editor.NeedsReload())
        LoadCharacterInfo(m_characterName);
}

// Whatever can refuse the change comes before UpdateCharacter; the rename log and the message to
// the PreServer come after it. A failure in those two is told, yet the result stays true, because
// the character has been written. m_character keeps the old values throughout, and the comparisons
// and the log rely on that.
bool CDVUserAdminDlg::SaveCharacter(const SCHARACTER& edited)
{
    constexpr const char* NOT_UPDATED = "Error in character update.";
    // A change of case alone, such as "Abc" to "ABC", is no rename: it skips both the search for a
    // namesake and the rename log, but is still written.
    const bool renamed = !EqualsIgnoringCase(edited.CharacterName, m_character.CharacterName);
    const std::uint16_t oldAuthority = m_character.Race & ACCOUNT_TYPE_MASK;
    const std::uint16_t newAuthority = edited.Race & ACCOUNT_TYPE_MASK;
    // A change of authority is told to the PreServer by both names; one that cannot go whole changes nothing.
    std::optional<MessageName> accountName;
    std::optional<MessageName> characterName;
    if (newAuthority != oldAuthority)
    {
        accountName = SendableName("account name", edited.AccountName);
        // The character's name is tried only if the account's name fits, so the operator hears of
        // one name at a time and testing characterName covers both.
        characterName = accountName ? SendableName("character name", edited.CharacterName) : std::nullopt;
        if (!characterName)
            return false;
    }
    Failures failures;
    if (renamed)
    {
        const DbResult namesake = FindCharacterName(m_db, edited.CharacterName);
        // Check hands back its first argument, so the row count is looked at only when the query
        // itself succeeded.
        if (failures.Check(static_cast<bool>(namesake), NOT_UPDATED))
            failures.Check(namesake.rowCount == 0, "Error !!, Already exist CharacterName");
    }
    // Any failure noted so far keeps UpdateCharacter from being called at all.
    if (failures.Any() || !failures.Check(UpdateCharacter(m_db, edited), NOT_UPDATED))
    {
        TellFailures(this, failures);
        return false;
    }

    ShowNewCharacterName(edited.CharacterName);
    // ShowNewCharacterName has replaced m_characterName by now, so the old name has to come from
    // m_character.
    if (renamed)
        failures.Check(LogRename(m_db, edited.UniqueNumber, m_character.CharacterName, edited.CharacterName),
                       LOG_NOT_WRITTEN);
    // Both names hold a value here, because the same condition filled them above or returned.
    if (newAuthority != oldAuthority)
        failures.Check(m_preServer->Send(MSG_PA_ADMIN_LOG_CHARACTER_RACEACCOUNTTYPE_CHANGE{
                           *accountName, *characterName, edited.AccountUniqueNumber, edited.UniqueNumber, oldAuthority,
                           newAuthority}),
                       PRESERVER_DISCONNECTED);
    if (failures.Any())
        TellFailures(this, failures);
    else
        Tell(this, "Character information has been updated succesfully.");
    return true;
}

// The slot is found by the old name, so m_characterName must be replaced last. If no slot has that
// name, only m_characterName changes.
void CDVUserAdminDlg::ShowNewCharacterName(const NameText& name)
{
    if (const auto slot = std::ranges::find(m_slots, m_characterName, &CharacterSlot::name); slot != m_slots.end())
    {
        slot->name = name;
        slot->field->SetText(name);
    }
    m_characterName = name;
}

void CDVUserAdminDlg::OnBnClickedDeletedCharacter()
{
    if (!m_edit.RequireEditRight(this, "Permission denied !!"))
        return;
    CDeletedCharacter(NameText::Whole(m_state.block.AccountName), m_edit, this).DoModal();
    // The search is repeated whatever the dialog did, so the slots show the characters that the
    // account has now.
    OnBnClickedSearch();
}

void CDVUserAdminDlg::OnBnClickedInfluenceWarList()
{
    CInflWarListDlg(m_db, Context(), this).DoModal();
}

void CDVUserAdminDlg::OnBnClickedSetInfluenceRate()
{
    CDlgSetInfluenceRate(m_db, Context(), this).DoModal();
}

// The first "no" ends the command. The right is tested after the three questions, directly before
// the write.
void CDVUserAdminDlg::OnBnClickedInitializeInfluence()
{
    for (const char* question : {"Do you want to initialize influence of all character ?",
                                 "Did you close group game servers(FieldServer, IMServer,...)?",
                                 "Are you sure initialize influence of all character?"})
        if (!AskYesNo(this, question))
            return;
    if (!Context().IsMoreThanMonitor())
        return Tell(this, "Permission denied !!");
    const CWaitCursor wait;
    Tell(this, InitAllInfluence(m_db) ? "Success !!" : "Fail to initialize influence of all character !!");
}

void CDVUserAdminDlg::OnBnClickedInfinityInit()
{
    constexpr const char* NOT_BLOCKED = "If you want to update, you must User Block !!";
    if (!m_edit.RequireCurrentState(this))
        return;
    if (!m_state.blocked)
        return Tell(this, NOT_BLOCKED);
    if (!IsCharacterLoaded())
        return Tell(this, "Invalid CharacterUniqueNumber !!");
    if (!AskOkCancel(this, "Do you want to initialize all Infinity belonging information of the character?"))
        return;
    if (!Context().IsMoreThanMonitor())
        return Tell(this, "Permission denied !!");
    // The link and the block are tested a second time because either can end while the question is
    // open. The first pass only spares the operator a pointless question.
    if (!m_edit.RequireCurrentState(this))
        return;
    if (!m_state.blocked)
        return Tell(this, NOT_BLOCKED);
    Tell(this, ResetInfinity(m_db, m_character.UniqueNumber)
                   ? "Success !!"
                   : "Fail to Infinity belonging information initialization !!");
}
