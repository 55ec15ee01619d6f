#include "accounts/blocks/BlockAccountDlg.h"

namespace
{

bool ReadReason(CMultiLineField* field, FixedText<200>& reason, const char* whenEmpty)
{
    std::string text;
    if (!field->Read(text))
        return false;
    reason = TrimRight(text);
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

    if (ReadReason(m_userReason, m_block.BlockedReason, "Input reason for user !!") &&
        ReadReason(m_adminReason, m_block.BlockedReasonForOnlyAdmin, "Input reason for only Admin !!"))
        EndDialog(true);
}
