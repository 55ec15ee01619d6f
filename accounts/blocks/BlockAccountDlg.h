#pragma once

#include "accounts/user/EditorDialog.h"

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
