/*
 * Shows one account's premium and inserts, updates or deletes it. LoadPremiumInfo decides which
 * buttons work: insert without a premium, update and delete with one. Each click checks the right
 * again, then the input, and writes at once; ReloadOrTell then reads the premium back, so that
 * fields and buttons follow the database.
 */
#include "accounts/premium/PremiumInfoDlg.h"

namespace
{

constexpr int DEFAULT_DAYS = 30;
// The game counts seconds in 32 bits from 1970.
constexpr int FIRST_YEAR = 1970;
// Signed 32-bit seconds run out in January 2038, so 2037 is the last whole year that fits.
constexpr int LAST_YEAR = 2037;

} // namespace

CPremiumInfoDlg::CPremiumInfoDlg(const NameText& accountName, std::uint32_t accountNumber, const EditContext& context,
                                 QWidget* owner)
    : CEditorDialog("Premium", context, owner), m_accountNumber(accountNumber)
{
    Column{
        Form{{"Account Name:", m_account},
             {"Premium Item:", m_item},
             {"Created Time:", m_created},
             {"Updated Time:", m_updated},
             {"Expire Time:", m_expire}},
        Stretch{},
        Buttons{Button("reloadButton", "Reload", [this] { LoadPremiumInfo(); }), m_insert, m_update, m_delete,
                OkButton("End")},
    }
        .ApplyTo(this);
    m_account->SetText(accountName);
    EnableAll({m_created, m_updated}, false);
    EnableAll({m_item, m_expire}, m_editable);
}

bool CPremiumInfoDlg::OnInitDialog()
{
    // Defaults for an account without a premium: created and updated now, expiring 30 days later.
    // LoadPremiumInfo replaces them only when a premium exists.
    GameDateTime time = m_context.tool.Now();
    m_created->SetValue(time);
    m_updated->SetValue(time);
    time.AddDateTime(0, 0, DEFAULT_DAYS);
    m_expire->SetValue(time);
    return LoadPremiumInfo();
}

bool CPremiumInfoDlg::LoadPremiumInfo()
{
    // Until it is known whether there is a premium, none of the three changes is safe.
    EnableAll({m_insert, m_update, m_delete}, false);
    // Account number 0 stands for no account; the buttons stay disabled.
    if (m_accountNumber == 0)
        return false;
    // No item stays chosen if the load fails, and CheckItemChosen then refuses.
    m_item->setCurrentIndex(-1);
    const std::optional<SPREMIUM_INFO> premium = LoadPremium(m_context.db, m_accountNumber);
    if (!premium)
    {
        Tell(this, "Error to load premium information !!");
        return false;
    }

    const bool exists = premium->UniqueNumber != 0;
    m_item->setCurrentIndex(0);
    if (exists)
    {
        m_created->SetValue(premium->CreatedTime);
        m_updated->SetValue(premium->UpdatedTime);
        m_expire->SetValue(premium->ExpireTime);
    }
    m_insert->setEnabled(m_editable && !exists);
    EnableAll({m_update, m_delete}, m_editable && exists);
    return true;
}

void CPremiumInfoDlg::OnBnClickedInsert()
{
    if (!CheckRight() || !CheckItemChosen())
        return;
    const GameDateTime now = m_context.tool.Now();
    // An expiry equal to the present moment is refused too. Only an insert makes this check; an
    // update looks at the year alone.
    if (m_expire->Value() <= now)
        return void(Refuse(m_expire, "It is mistake during Expire time."));
    if (CheckExpireYear())
        ReloadOrTell(InsertPremium(m_context.db, m_accountNumber, now, m_expire->Value()),
                     "Error to Insert premium Item !!");
}

void CPremiumInfoDlg::OnBnClickedUpdate()
{
    if (CheckRight() && CheckItemChosen() && CheckExpireYear())
        ReloadOrTell(UpdatePremium(m_context.db, m_accountNumber, m_context.tool.Now(), m_expire->Value()),
                     "Error to Update premium Item !!");
}

void CPremiumInfoDlg::OnBnClickedDelete()
{
    if (CheckRight())
        ReloadOrTell(DeletePremium(m_context.db, m_accountNumber), "Error to Delete premium Item !!");
}

bool CPremiumInfoDlg::CheckRight()
{
    // The answer is kept in m_editable, so the reload after a write enables the buttons by the
    // right as it stands now, not as it was when the window opened.
    m_editable = m_context.RequireEditRight(this, "Permission denied !!");
    return m_editable;
}

bool CPremiumInfoDlg::CheckItemChosen()
{
    return m_item->currentIndex() >= 0 || Refuse(m_item, "Select Premium Item !!");
}

bool CPremiumInfoDlg::CheckExpireYear()
{
    const int year = m_expire->Value().Year;
    return (year >= FIRST_YEAR && year <= LAST_YEAR) ||
           Refuse(m_expire, Format("Invalid year !!(Support Year:%d~%d)", FIRST_YEAR, LAST_YEAR));
}

void CPremiumInfoDlg::ReloadOrTell(bool written, const char* failure)
{
    // After an insert the reload turns Insert off and Update and Delete on. After a failed write
    // the input stays as typed, for another try.
    if (written)
        LoadPremiumInfo();
    else
        Tell(this, failure);
}
