#include "accounts/blocks/BlockAccountDlg.h"

namespace
{

constexpr const char* USER_REASON = "Block Reason for User";
constexpr const char* ADMIN_REASON = "Block Reason for only Admin";

bool ReadReason(CMultiLineField* field, const char* what, BlockReasonText& reason, const char* whenEmpty)
{
    const auto edited = field->ReadEdited<sizeof(BlockReasonText)>();
    if (!edited)
        return false;
    // The message carries the reason with its zero, so a stored one that fills the field cannot go back whole.
    if (edited->FillsField())
        return Refuse(field, ReasonTooLongToSend(what, edited->text));
    reason = edited->kept ? edited->Field() : BlockReasonText(TrimRight(edited->text));
    return !reason.IsEmpty() || Refuse(field, whenEmpty);
}

} // namespace

CBlockAccountDlg::CBlockAccountDlg(const MessageName& accountName, const EditContext& context, QWidget* owner)
    : CEditorDialog("Account Block", context, owner), m_block{.AccountName = accountName}
{
    Column{
        Form{{"Account Name:", m_account},
             {"Block Type:", m_type},
             {"Block Period:", Row{m_start, "~", m_end, Stretch{}}}},
        "Block Reason for User:",
        m_userReason,
        "Block Reason for only Admin:",
        m_adminReason,
        Buttons{OkButton(), CancelButton()},
    }
        .ApplyTo(this);
    resize(560, 380);
}

bool CBlockAccountDlg::OnInitDialog()
{
    const GameDateTime now = m_context.tool.Now();
    SBLOCKED_ACCOUNT_INFO shown{.StartDate = now, .EndDate = now};
    shown.EndDate.AddDateTime(0, 0, 1);
    if (m_context.state.blocked)
        shown = m_context.state.block;

    m_account->SetText(m_block.AccountName);
    for (int type = 1; type <= BLOCK_REASON_COUNT; ++type)
        m_type->Add(GetBlockReasonString(type), type);
    m_type->Select(shown.BlockedType);
    m_start->SetValue(shown.StartDate);
    m_end->SetValue(shown.EndDate);
    m_userReason->SetText(shown.BlockedReason);
    m_adminReason->SetText(shown.BlockedReasonForOnlyAdmin);
    return true;
}

void CBlockAccountDlg::OnOK()
{
    if (m_block.AccountName.IsEmpty())
        return void(Refuse(m_account, "Enter user name"));

    m_block.BlockedType = m_type->Value();
    m_block.StartDate = m_start->Value();
    m_block.EndDate = m_end->Value();
    if (m_block.StartDate >= m_block.EndDate)
        return Tell(this, "Is period that is not valid !!");
    if (m_block.EndDate <= m_context.tool.Now())
        return Tell(this, "Is time that end time is not valid !!");

    if (ReadReason(m_userReason, USER_REASON, m_block.BlockedReason, "Input reason for user !!") &&
        ReadReason(m_adminReason, ADMIN_REASON, m_block.BlockedReasonForOnlyAdmin, "Input reason for only Admin !!"))
        EndDialog(true);
}

std::string ReasonTooLongToSend(const char* what, std::string_view reason)
{
    return Format("%s is too long to send !!(%dBytes, Max: %dBytes)", what, reason.size(), BlockReasonText::MAX_LENGTH);
}

std::optional<std::string> FindReasonTooLongToSend(const SBLOCKED_ACCOUNT_INFO& block)
{
    for (const auto& [what, reason] :
         {std::pair{USER_REASON, &block.BlockedReason}, std::pair{ADMIN_REASON, &block.BlockedReasonForOnlyAdmin}})
        if (reason->View().size() > BlockReasonText::MAX_LENGTH)
            return ReasonTooLongToSend(what, *reason);
    return std::nullopt;
}
