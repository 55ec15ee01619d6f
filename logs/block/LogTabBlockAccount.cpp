/*
 * The search page for blocked accounts. The constructor sets up the grid and the condition fields,
 * SetDefaultCondition resets them, and ReadConditions turns them into LogConditions. SearchLog
 * then runs a query from BlockAccountLog, and each row goes through Bind into a Fetched and on to
 * AddGridRow.
 */
#include "logs/block/LogTabBlockAccount.h"

#include "logs/block/BlockAccountLog.h"

namespace
{

// Positions in the column titles given to the constructor, counted from 0; moving a title means
// changing them.
enum GridColumn
{
    DATE = 1,
    USER_REASON = 7,
    ADMIN_REASON = 8,
};
constexpr int REASON_WIDTH = 200;

// One row of the result, before its codes and times become text.
struct Fetched
{
    FixedText<30> logType;
    GameDateTime time;
    BlockRow block;
};

// Follows the order of the columns that the query in BlockAccountLog.cpp selects.
void Bind(CDbColumns& bind, Fetched& row)
{
    BlockRow& block = row.block;
    // A name that fills its column is shown whole: cut, it would read as another account's.
    bind(row.logType, row.time, Whole(block.AccountName), block.BlockedType, block.StartDate, block.EndDate,
         Whole(block.AdminAccountName), block.BlockedReason, block.BlockedReasonForOnlyAdmin);
}

} // namespace

CLogTabBlockAccount::CLogTabBlockAccount(const LogPageHost& host)
    : CLogTab(host,
              {"CLogTabBlockAccount",
               "BlockAccount",
               {"Log Type", "Date", "AccountName", "Block type", "Block Start Date", "Block End Date",
                "Admin AccountName", "Reason for user", "Reason for Admin"}},
              BlockAccountLog(), DATE, DoubleClick::Ignored)
{
    // The type may be typed as well as picked. NoInsert keeps typed text from joining the list
    // when Enter is pressed.
    m_blockType.field->setEditable(true);
    m_blockType.field->setInsertPolicy(QComboBox::NoInsert);
    for (int type = 1; type <= BLOCK_REASON_COUNT; ++type)
        m_blockType.field->Add(GetBlockReasonString(type), type);
    m_max.ShowCountInForce();
    m_grid->PinColumnWidth(USER_REASON, REASON_WIDTH);
    m_grid->PinColumnWidth(ADMIN_REASON, REASON_WIDTH);
    LayOut(Form{m_account, m_blockType, m_admin, m_period, m_max});
}

void CLogTabBlockAccount::SetDefaultCondition()
{
    m_account.Clear();
    m_blockType.Switch(false);
    m_admin.Clear();
    // Read once, so that both ends of the period fall on the same day even around midnight.
    const GameDateTime now = m_host.context.Now();
    m_period.Reset(WholeDays(now, now), false);
    m_max.Reset(true);
}

bool CLogTabBlockAccount::ReadConditions(LogConditions& conditions)
{
    // While it is off, conditions.blockType is left untouched.
    if (m_blockType.IsOn())
    {
        // Goes by the text and not the selected entry, since the text may have been typed. A code
        // of 0 means that it matches no reason, and the search is refused.
        conditions.blockType = GetBlockReasonCode(m_blockType.field->currentText().toStdString());
        if (conditions.blockType == 0)
            return Refuse(m_blockType.field, "Invalid Block Type !!");
    }
    // Stops at the first field that fails, so after false the conditions may be only partly
    // filled.
    return m_account.Read(conditions.account) && m_admin.Read(conditions.adminAccount) &&
           m_period.Read(conditions.period) && m_max.Read(conditions.maxCount);
}

DbResult CLogTabBlockAccount::SearchLog(const LogQuery& query)
{
    return Fetch<Fetched>(
        query, Bind, [this](const Fetched& row) { AddGridRow(row.logType, row.time, row.block); },
        "{call dbo.vorn_PROCEDURE_080827_0050(?,?)}");
}

void CLogTabBlockAccount::AddGridRow(std::string_view logType, const GameDateTime& time, const BlockRow& block)
{
    // The cells follow the order of the titles. The block type is stored as a code and shown as
    // its reason's text.
    m_grid->AppendRow({logType, time.GetDateTimeString(), block.AccountName, GetBlockReasonString(block.BlockedType),
                       block.StartDate.GetDateTimeString(), block.EndDate.GetDateTimeString(), block.AdminAccountName,
                       block.BlockedReason, block.BlockedReasonForOnlyAdmin});
}
