#pragma once

#include "accounts/user/EditorDialog.h"

/// A block's reasons travel to the PreServer with their zero. A stored reason that fills its field cannot, and the
/// account's block is then neither changed nor lifted through this tool until the reason is shortened: cut, it would be
/// stored again as another.
std::string ReasonTooLongToSend(const char* what, std::string_view reason);
std::optional<std::string> FindReasonTooLongToSend(const SBLOCKED_ACCOUNT_INFO& block);

/// Collects a new block, or changes to the one that the account has. It sends nothing itself.
class CBlockAccountDlg : public CEditorDialog
{
public:
    CBlockAccountDlg(const MessageName& accountName, const EditContext& context, QWidget* owner);

    /// After OK. It has no admin name.
    const SBLOCKED_ACCOUNT_INFO& GetBlock() const { return m_block; }

private:
    bool OnInitDialog() override;
    void OnOK() override;

    SBLOCKED_ACCOUNT_INFO m_block;

    CTextField* m_account = new CTextField("accountEdit", CTextField::ReadOnly);
    CChoiceField* m_type = new CChoiceField("typeList");
    CDateTimeField* m_start = new CDateTimeField("start");
    CDateTimeField* m_end = new CDateTimeField("end");
    CMultiLineField* m_userReason = new CMultiLineField("userReasonEdit");
    CMultiLineField* m_adminReason = new CMultiLineField("adminReasonEdit");
};
