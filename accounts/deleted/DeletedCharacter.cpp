/*
 * Lists the deleted characters of one account in a grid, and restores or finally deletes the one
 * that is right-clicked. OnInitDialog loads the rows into m_characters and gives each grid row its
 * index there, which the click handler uses to find the character again. Both actions need the
 * edit right, call a stored procedure, read its answer through AnswerOf, and write to the game log
 * only after success.
 */
#include "accounts/deleted/DeletedCharacter.h"

namespace
{

// Answers of the restore procedure that mean nothing was restored.
constexpr std::int32_t ALREADY_RESTORED = 10;
constexpr std::int32_t NO_FREE_SLOT = 20;

DbRows<SDELETED_CHARACTER> LoadDeletedCharacters(CODBCStatement& db, const NameText& accountName)
{
    return db.Call("{call dbo.vorn_admin_GetAllDeletedCharacter(?)}", VarChar<20>(accountName))
        .Rows<SDELETED_CHARACTER>([](CDbColumns& bind, SDELETED_CHARACTER& row) {
            // The names go on to the delete and to the game log; cut, they would name another.
            bind(row.AccountUniqueNumber, Whole(row.AccountName), row.CharacterUniqueNumber, Whole(row.CharacterName),
                 row.InfluenceType, row.SelectableInfluence, row.DeletedTime);
        });
}

/// Nothing if the call failed, or gave no answer.
std::optional<std::int32_t> AnswerOf(CDbCall call)
{
    // Row is called on an rvalue, so the call is moved in and used up here.
    const auto answer = std::move(call).Row<std::optional<std::int32_t>>();
    // A null in the answer row also comes out as nothing, so callers must test the result before
    // they compare it with a code.
    return answer && answer.row ? *answer.row : std::nullopt;
}

} // namespace

CDeletedCharacter::CDeletedCharacter(const NameText& accountName, const EditContext& context, QWidget* owner)
    : CEditorDialog("Deleted Character", context, owner), m_accountName(accountName)
{
    connect(m_grid, &CGridCtrl::RightClicked, this, &CDeletedCharacter::OnNMRClickGrid);
    Column{m_grid, Buttons{OkButton()}}.ApplyTo(this);
    resize(900, 320);
}

bool CDeletedCharacter::OnInitDialog()
{
    m_grid->InitGrid({"AccountUID", "Account NAME", "CharacterUID", "Character Name", "Influece", "Selectable Influece",
                      "deleted date"});
    m_grid->SetEditable(false);

    const auto loaded = LoadDeletedCharacters(m_context.db, m_accountName);
    m_characters = loaded.rows;
    // The index goes along as row data and ties the grid row to its element. m_characters must
    // therefore not be reordered or shortened while the grid shows it.
    for (std::int64_t index = 0; const SDELETED_CHARACTER& row : m_characters)
        m_grid->AppendRow({std::to_string(row.AccountUniqueNumber), row.AccountName,
                           std::to_string(row.CharacterUniqueNumber), row.CharacterName,
                           GetInfluenceTypeString(row.InfluenceType), std::to_string(row.SelectableInfluence),
                           row.DeletedTime.GetDateTimeString()},
                          index++);
    m_grid->AutoSizeAll();
    // Reported last, so that the rows that did arrive are already on view behind the message.
    if (!loaded)
        Tell(this, WithMisfit("DB Execute Error !!(vorn_admin_GetAllDeletedCharacter_)", loaded));
    return true;
}

void CDeletedCharacter::OnNMRClickGrid(int row)
{
    // Rows below 1 stand for no character, so there is nothing to look up.
    if (row < 1)
        return;
    m_grid->SelectRows(row);
    // The reference points into m_characters, which is filled once in OnInitDialog, so it stays
    // valid while a menu action runs.
    const SDELETED_CHARACTER& character = m_characters.at(m_grid->GetRowData(row));
    ShowPopupMenu(this, {{"Restore deleted character", [&] { OnRestoreDeletedCharacter(character); }},
                         {"Permanently delete character", [&] { OnPermanentlyDeleteCharacter(character); }}});
}

void CDeletedCharacter::OnRestoreDeletedCharacter(const SDELETED_CHARACTER& character)
{
    if (!m_context.RequireEditRight(this))
        return;
    const auto answer = AnswerOf(m_context.db.Call("{call dbo.vorn_LiveDeletedCharacter(?,?)}",
                                                   character.AccountUniqueNumber, character.CharacterUniqueNumber));
    // No answer has to be handled first, since the later branches dereference it. Any code other
    // than the two failures counts as a success.
    if (!answer)
        Tell(this, "DB Execute Error !!(LiveDeletedCharacter)");
    else if (*answer == ALREADY_RESTORED)
        Tell(this, "LiveDeletedCharacter Fail : DeletedCharacter Lived");
    else if (*answer == NO_FREE_SLOT)
        Tell(this, "LiveDeletedCharacter Fail : Full Character");
    else
    {
        Tell(this, "LiveDeletedCharacter Success");
        if (!CVornDBLogWriter::InsertLog_Live_Deleted_Character(m_context.db, character))
            Tell(this, LOG_NOT_WRITTEN);
    }
    // Closes after a failure too; only a missing edit right leaves the dialog open.
    EndDialog(true);
}

void CDeletedCharacter::OnPermanentlyDeleteCharacter(const SDELETED_CHARACTER& character)
{
    // The right is checked before the question, to spare a pointless one, and again after it,
    // because time passes while the question is open.
    if (!m_context.RequireEditRight(this) ||
        !AskYesNo(this, Format("Are you sure you want to delete character(%s)?", character.CharacterName)) ||
        !m_context.RequireEditRight(this))
        return;
    const auto answer =
        AnswerOf(m_context.db.Call("{call dbo.vorn_admin_DeleteDeletedCharacter(?,?)}",
                                   VarChar<20>(character.CharacterName), character.CharacterUniqueNumber));
    if (!answer)
        return Tell(this, "Delete character error !!, DB Execute Error");
    // Here 0 alone means deleted. Unlike a restore, a failure returns early and leaves the list
    // open for another try.
    if (*answer != 0)
        return Tell(this, "Delete character error !!, No such character");

    Tell(this, "Permanently deleted character !!");
    // The character is already gone at this point, so a failed log entry is only reported and the
    // dialog still closes as a success.
    if (!CVornDBLogWriter::InsertLog_User_Game_Start_End(T1_FL_LOG_DELETE_CHARACTER, m_context.db,
                                                         {character.CharacterUniqueNumber}, character.CharacterName,
                                                         character.AccountUniqueNumber, character.AccountName))
        Tell(this, "DB Query error !!, CVornDBLogWriter::InsertLog_User_Game_Start_End error ");
    EndDialog(true);
}
