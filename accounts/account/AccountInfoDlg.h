#pragma once

#include "accounts/user/EditorDialog.h"

/// Shows an account's registration, and stores its authority and its two passwords at OK.
class CAccountInfoDlg : public CEditorDialog
{
public:
    CAccountInfoDlg(const NameText& accountName, const EditContext& context, QWidget* owner);

    std::uint16_t GetLoadedType() const { return m_loadedType; }
    /// What the database holds now: after a failed save, still the loaded type.
    std::uint16_t GetStoredType() const { return m_storedType; }

private:
    using PasswordText = FixedText<33>;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnBnClickedMd5Password();
    void OnBnClickedMd5SecondaryPassword();
    /// Leaves the password as it is when the box is empty.
    static bool ReadPassword(CTextField* field, PasswordText& password);

    const NameText m_accountName;
    const bool m_editable = m_context.tool.IsAdministrator();
    std::uint16_t m_loadedType = 0;
    std::uint16_t m_storedType = 0;
    /// The list offers one bit, and a type may hold several: as long as the entry stays, the type is kept whole.
    int m_loadedAuthorityEntry = -1;
    // Never shown.
    PasswordText m_loadedPassword;
    PasswordText m_loadedSecondaryPassword;

    CTextField* m_account = new CTextField("accountEdit", CTextField::ReadOnly);
    CTextField* m_password = new CTextField("passwordEdit", CTextField::Password);
    CTextField* m_secondaryPassword = new CTextField("secondaryPasswordEdit", CTextField::Password);
    CChoiceField* m_authority = new CChoiceField("authorityList", GetAuthorityEntries());
    CTextField* m_gender = new CTextField("genderEdit", CTextField::ReadOnly);
    CTextField* m_birthday = new CTextField("birthdayEdit", CTextField::ReadOnly);
    CTextField* m_registered = new CTextField("registeredEdit", CTextField::ReadOnly);
    CTextField* m_lastLogin = new CTextField("lastLoginEdit", CTextField::ReadOnly);
    QCheckBox* m_forbidConnection = CheckBox("forbidConnectionBox", "Forbid Connection");
    QCheckBox* m_forbidChatting = CheckBox("forbidChattingBox", "Forbid Chatting");
};
