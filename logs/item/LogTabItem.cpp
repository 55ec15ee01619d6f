/*
 * Searches the item logs of characters and shows each row with its description. The user chooses
 * an item from the catalog, and its number is kept in m_pickedItem until ReadConditions copies it
 * into the conditions. The partner field depends on the character field, both on the screen and
 * when the conditions are read. SearchLog replaces the item names from the database with those of
 * the catalog where it has them.
 */
#include "logs/item/LogTabItem.h"

#include "logs/item/ItemLog.h"

namespace
{

// Positions in the constructor's list of titles; the columns between DATE and ITEM_UID are not
// used here.
enum GridColumn
{
    ACCOUNT = 0,
    CHARACTER = 1,
    DATE = 2,
    ITEM_UID = 5,
};

// The grid row has no use for the item number, but SearchLog needs it to look up the name.
struct Fetched
{
    SItemLogRow row;
    std::int32_t itemNumber = 0;
};

// Follows the select list of the query in ItemLog, column by column.
void Bind(CDbColumns& bind, Fetched& fetched)
{
    SItemLogRow& row = fetched.row;
    bind(row.accountName, row.characterName, row.time, row.logType, fetched.itemNumber, row.itemName,
         row.itemUniqueNumber, row.description);
}

} // namespace

CLogTabItem::CLogTabItem(const LogPageHost& host)
    : CLogTab(host,
              {"CLogTabItem",
               "itemLog",
               {"AccountName", "CharacterName", "Date", "Log Type", "Item Name", "Item UID", "Description"}},
              ItemLog(), DATE)
{
    m_partnerAccount.box->setEnabled(false); // The log knows a partner by the character's name only.
    m_partner.field->setPlaceholderText("Trade partner");
    m_max.ShowCountInForce();
    LayOut(Form{{m_account.box, m_account.field, m_partnerAccount.box, m_partnerAccount.field},
                {m_character.box, m_character.field, m_partner.box, m_partner.field},
                m_period,
                m_item,
                m_itemUid,
                m_max},
           3);

    // The signal below comes only when the box changes, so the first state has to be set by hand.
    UpdateConditionControls();
    // toggled also follows changes made in code, such as a reset, which clicked would miss.
    connect(m_character.box, &QCheckBox::toggled, this, &CLogTabItem::UpdateConditionControls);
    connect(m_item.box, &QCheckBox::clicked, this, [this](bool on) {
        // If nothing is chosen, the number chosen before stays.
        if (on)
            m_pickedItem = m_items.Pick(*m_item.field).value_or(m_pickedItem);
    });
}

// The base sets the page up first; a catalog that fails to load is told, and the names from the
// database are shown instead.
void CLogTabItem::OnInitDialog()
{
    CLogTab::OnInitDialog();
    if (!m_items.Load(m_host))
        TellDbError("OnInitDialog");
}

void CLogTabItem::SetDefaultCondition()
{
    m_account.Clear();
    m_character.Clear();
    m_partner.Clear();
    m_period.Reset(LastTwoDays(m_host.context.Now()));
    m_max.Reset(true);
}

// The partner's field needs both boxes on, the partner's box only the character's.
void CLogTabItem::UpdateConditionControls()
{
    m_partner.box->setEnabled(m_character.IsOn());
    m_partner.field->setEnabled(m_character.IsOn() && m_partner.IsOn());
}

bool CLogTabItem::ReadConditions(LogConditions& conditions)
{
    if (m_item.IsOn())
        conditions.itemNumber = m_pickedItem;
    // The partner's box can still be ticked while it is disabled, so the character's box is asked
    // first.
    return m_account.Read(conditions.account) && m_character.Read(conditions.character) &&
           (!m_character.IsOn() || m_partner.Read(conditions.tradePartner)) && m_period.Read(conditions.period) &&
           m_itemUid.Read(conditions.itemUniqueNumber) && m_max.Read(conditions.maxCount);
}

DbResult CLogTabItem::SearchLog(const LogQuery& query)
{
    return Fetch<Fetched>(query, Bind, [this](Fetched& fetched) {
        // Without a catalog name, the name read by the query stays.
        if (const auto name = m_items.NameOf(fetched.itemNumber))
            fetched.row.itemName = *name;
        m_grid->AddItemLogRow(fetched.row);
    });
}

void CLogTabItem::OnNMDblclkGridLog(int row, int column)
{
    const std::vector rivals{m_account.box, m_character.box, m_itemUid.box};
    if (column == ACCOUNT)
        FilterBy(m_account, row, column, rivals);
    else if (column == CHARACTER)
        FilterBy(m_character, row, column, rivals);
    else if (column == ITEM_UID)
        FilterBy(m_itemUid, row, column, rivals);
}
