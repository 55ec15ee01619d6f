#include "accounts/account/AccountInfoDlg.h"

#include "common/util/MD5.h"

namespace
{

struct AccountRow
{
    FixedText<33> password;
    std::uint16_t type = 0;
    std::uint8_t gender = 0; ///< 1 is a man.
    std::int32_t birthYear = 0;
    GameDateTime registered;
    GameDateTime lastLogin;
    bool forbidConnection = false;
    bool forbidChatting = false;
    FixedText<33> secondaryPassword;
};

DbRow<AccountRow> LoadAccount(CODBCStatement& db, const NameText& accountName)
{
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0001(?)}", VarChar<20>(accountName))
        .Row<AccountRow>([](CDbColumns& bind, AccountRow& row) {
            // The passwords go back as they came when none is typed: cut, each would be one that nobody knows.
            bind(SkipColumns{}, Whole(row.password), row.type, row.gender, row.birthYear, row.registered, row.lastLogin,
                 row.forbidConnection, row.forbidChatting, Whole(row.secondaryPassword));
        });
}

void ReplaceByDigest(CTextField* field, const char* whenEmpty)
{
    std::string text;
    if (!field->Read(text))
        return;
    if (text.empty())
        return void(Refuse(field, whenEmpty));
    field->SetText(MD5::DigestToHex(MD5::HashString(text)));
}

} // namespace

CAccountInfoDlg::CAccountInfoDlg(const NameText& accountName, const EditContext& context, QWidget* owner)
    : CEditorDialog("Account Infomation Edit", context, owner), m_accountName(accountName)
{
    QPushButton* md5 = Button("md5Button", "MD5", [this] { OnBnClickedMd5Password(); });
    QPushButton* secondaryMd5 = Button("secondaryMd5Button", "MD5", [this] { OnBnClickedMd5SecondaryPassword(); });
    Column{
        Form{{"AccountName:", m_account},
             {"Password:", Row{m_password, md5}},
             {"Secondary Password:", Row{m_secondaryPassword, secondaryMd5}},
             {"Authority:", m_authority},
             {"SEX:", m_gender},
             {"Birthday:", m_birthday},
             {"Register Date:", m_registered},
             {"Last Login:", m_lastLogin}},
        Row{m_forbidConnection, m_forbidChatting, Stretch{}},
        Stretch{},
        Buttons{OkButton(), CancelButton()},
    }
        .ApplyTo(this);
    resize(500, 0);
    EnableAll({m_password, md5, m_secondaryPassword, secondaryMd5, m_authority}, m_editable);
    EnableAll({m_forbidConnection, m_forbidChatting}, false);
}

bool CAccountInfoDlg::OnInitDialog()
{
    const auto loaded = LoadAccount(m_context.db, m_accountName);
    if (!loaded || !loaded.row)
    {
        Tell(this, WithMisfit("Cannot load corresponding account information.", loaded));
        return false;
    }
    const AccountRow& row = *loaded.row;
    m_loadedType = m_storedType = row.type;
    m_loadedPassword = row.password;
    m_loadedSecondaryPassword = row.secondaryPassword;

    const int authority = row.type & ACCOUNT_TYPE_MASK;
    const int lowestBit = authority & -authority;
    m_authority->setCurrentIndex(-1);
    if (row.type == ACCOUNT_TYPE_NORMAL || authority != 0)
        m_authority->Select(lowestBit);
    m_loadedAuthorityEntry = m_authority->currentIndex();

    m_account->SetText(m_accountName);
    m_gender->SetText(row.gender == 1 ? "Man" : "Woman");
    m_birthday->SetText(
        Format("Year %d, %d Year old", row.birthYear, std::int64_t{m_context.tool.Now().Year} - row.birthYear + 1));
    m_registered->SetText(row.registered.GetDateTimeString());
    m_lastLogin->SetText(row.lastLogin.GetDateTimeString());
    m_forbidConnection->setChecked(row.forbidConnection);
    m_forbidChatting->setChecked(row.forbidChatting);
    return true;
}

void CAccountInfoDlg::OnBnClickedMd5Password()
{
    ReplaceByDigest(m_password, "Input Password !!");
}

void CAccountInfoDlg::OnBnClickedMd5SecondaryPassword()
{
    ReplaceByDigest(m_secondaryPassword, "Input SecondaryPassword !!");
}

bool CAccountInfoDlg::ReadPassword(CTextField* field, PasswordText& password)
{
    std::string text;
    if (!field->Read(text))
        return false;
    // Cut, it would be a password that nobody knows.
    if (text.size() > PasswordText::MAX_LENGTH)
        return Refuse(field, Format("Invalid Password length !!(Max Length: %dBytes)", PasswordText::MAX_LENGTH));
    // Digest or not: how passwords are compared is the servers' business.
    if (!text.empty())
        password = text;
    return true;
}

void CAccountInfoDlg::OnOK()
{
    if (!m_editable || !m_context.RequireEditRight(this, "Now, you can't update AccountInfo !! Retry"))
        return EndDialog(false);

    PasswordText password = m_loadedPassword;
    PasswordText secondaryPassword = m_loadedSecondaryPassword;
    if (!ReadPassword(m_password, password) || !ReadPassword(m_secondaryPassword, secondaryPassword))
        return;
    // Only a changed entry replaces the type. Left as loaded, an entry such as "Administrator" for 0x180 would
    // otherwise store 0x80, and the caller would report a change that the operator never made.
    const int entry = m_authority->currentIndex();
    const std::uint16_t type =
        entry == m_loadedAuthorityEntry || entry < 0 ? m_loadedType : m_authority->Value<std::uint16_t>();

    if (m_context.db
            .Call("{call dbo.vorn_PROCEDURE_080827_0002(?,?,?,?)}", VarChar<20>(m_accountName), type,
                  VarChar<33>(password), VarChar<33>(secondaryPassword))
            .Succeeded())
        m_storedType = type;
    else
        Tell(this, "Failed to modify account information.");
    EndDialog(true);
}
