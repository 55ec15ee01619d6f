#include "accounts/blocks/BlockAccountListDlg.h"

#include "common/text/GameTexts.h"
#include "shell/context/AdminMessages.h"

CBlockAccountListDlg::CBlockAccountListDlg(CODBCStatement& db, QWidget* owner)
    : CDialogBase("Account Blocked List", owner), m_db(db)
{
    Column{
        m_grid,
        Buttons{Button("reloadButton", "Reload", [this] { OnBtnReloadAccountBlockedList(); }), OkButton()},
    }
        .ApplyTo(this);
    resize(1180, 560);
}

bool CBlockAccountListDlg::OnInitDialog()
{
    OnBtnReloadAccountBlockedList();
    return true;
}

void CBlockAccountListDlg::OnBtnReloadAccountBlockedList()
{
    const CWaitCursor wait;
    m_grid->InitGrid({"Account Name", "Blocked Type", "Block Start DataTime", "Block End DataTime", "Admin AccountName",
                      "Reason for user", "Reason for only Admin"});
    m_grid->SetEditable(false);

    using Block = BlockRow;
    const DbResult result =
        m_db.Call("{call dbo.vorn_PROCEDURE_080827_0003}")
            .ForEach<Block>(
                [](CDbColumns& bind, Block& row) {
                    // A name that fills its column is shown whole: cut, it would read as another account's.
                    bind(Whole(row.AccountName), row.BlockedType, row.StartDate, row.EndDate,
                         Whole(row.AdminAccountName), row.BlockedReason, row.BlockedReasonForOnlyAdmin);
                },
                [this](const Block& row) {
                    m_grid->AppendRow({row.AccountName, GetBlockReasonString(row.BlockedType),
                                       row.StartDate.GetDateTimeString(), row.EndDate.GetDateTimeString(),
                                       row.AdminAccountName, row.BlockedReason, row.BlockedReasonForOnlyAdmin});
                });
    m_grid->AutoSizeAll();
    if (!result)
        Tell(this, WithMisfit("DB Execute Error !!(CBlockAccountListDlg::OnBtnReloadAccountBlockedList_)", result));
}
