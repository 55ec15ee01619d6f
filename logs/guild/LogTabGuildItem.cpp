/*
 * Searches the guild storage log and shows what was inserted or drawn. The item catalog serves it
 * twice: PickItem uses it to choose an item number to search for, and AddGridRow to name the items
 * found. ReadConditions gathers the fields, SearchLog fetches rows through Bind, and a double
 * click on a name or item UID turns that cell into the next condition.
 */
#include "logs/guild/LogTabGuildItem.h"

#include "logs/guild/GuildItemLog.h"

// Defined here because the header needs only a reference to it.
struct SGuildItemLogRow
{
    std::uint8_t logType = 0;
    GameDateTime time;
    FixedText<30> guildName;
    NameText accountName;
    NameText characterName;
    std::int64_t itemUniqueNumber = 0;
    std::int32_t itemNumber = 0;
    std::uint32_t resultCount = 0;
    std::int32_t changeCount = 0;
};

namespace
{

// Counts from 0 in the order of the constructor's titles, so ITEM_UID is 5. A new title before
// that one needs a new value here.
enum GridColumn
{
    HIDDEN,
    DATE,
    GUILD,
    ACCOUNT,
    CHARACTER,
    ITEM_UID,
};

void Bind(CDbColumns& bind, SGuildItemLogRow& row)
{
    // Each name has its number before it. A double click searches by a name; cut, it would find another's logs.
    bind(row.logType, row.time, SkipColumns{}, Whole(row.guildName), SkipColumns{}, Whole(row.accountName),
         SkipColumns{}, Whole(row.characterName), row.itemUniqueNumber, row.itemNumber, SkipColumns{2}, row.resultCount,
         row.changeCount);
}

} // namespace

CLogTabGuildItem::CLogTabGuildItem(const LogPageHost& host)
    : CLogTab(host,
              {"CLogTabGuildItem",
               "GuilditemLog",
               {"Unique Number", "DateTime", "GuildName", "AccountName", "CharacterName", "ItemUID", "ItemInfo",
                "LogType", "ChangeCount", "ResultCount"}},
              GuildItemLog(), DATE)
{
    LayOut(Form{{m_guildName.box, m_guildName.field, m_guildUid.box, m_guildUid.field},
                {m_account.box, m_account.field, m_character.box, m_character.field},
                {m_item.box, m_item.field, m_itemNumber.box, m_itemNumber.field},
                {m_itemUid.box, m_itemUid.field, m_max.box, m_max.field},
                m_period});
    // The first column gets an empty text in each row, so it takes no width.
    m_grid->PinColumnWidth(HIDDEN, 0);
    // clicked comes from the user's own click and not from setChecked, so switching the box in
    // code doesn't open the item choice.
    connect(m_item.box, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            PickItem();
    });
}

// The catalog is loaded last, so a failure is told when the conditions and kinds are already set.
// Rows can still be shown then, as AddGridRow falls back to the bare item number.
void CLogTabGuildItem::OnInitDialog()
{
    SetDefaultCondition();
    ResetKinds();
    if (!m_items.Load(m_host))
        TellDbError("OnInitDialog");
}

void CLogTabGuildItem::SetDefaultCondition()
{
    for (const CTextCondition* text : {&m_guildName, &m_account, &m_character, &m_item})
        text->Clear();
    m_guildUid.Clear();
    m_itemNumber.Clear();
    m_itemUid.Clear();
    const GameDateTime now = m_host.context.Now();
    // The same moment for both ends gives the whole of today.
    m_period.Reset(WholeDays(now, now));
    m_max.Reset(false);
    m_total->SetText("0");
}

void CLogTabGuildItem::InitGridHeader()
{
    CLogTab::InitGridHeader();
    m_grid->SetEditable(false);
    m_grid->SetHeaderSort(false);
}

// The search goes by the item number, not by the item's text, so a choice has to be carried over
// into that condition. If nothing is chosen, the number condition keeps its state and value.
void CLogTabGuildItem::PickItem()
{
    if (const std::optional<std::int32_t> number = m_items.Pick(*m_item.field))
    {
        m_itemNumber.Switch(true);
        m_itemNumber.field->SetValue(*number);
    }
}

// m_item is not read, because PickItem has already put the choice into m_itemNumber. Reading stops
// at the first condition that fails.
bool CLogTabGuildItem::ReadConditions(LogConditions& conditions)
{
    return m_guildName.Read(conditions.guildName) && m_guildUid.Read(conditions.guildNumber) &&
           m_account.Read(conditions.account) && m_character.Read(conditions.character) &&
           m_itemNumber.Read(conditions.itemNumber) && m_itemUid.Read(conditions.itemUniqueNumber) &&
           m_max.Read(conditions.maxCount) && m_period.Read(conditions.period);
}

DbResult CLogTabGuildItem::SearchLog(const LogQuery& query)
{
    return Fetch<SGuildItemLogRow>(query, Bind, [this](const SGuildItemLogRow& row) { AddGridRow(row); });
}

void CLogTabGuildItem::AddGridRow(const SGuildItemLogRow& row)
{
    // Item 120 named "Shield" shows as "[120]  Shield", and as "120" if the catalog has no name
    // for it. Every type but the insert reads as "Draw", which holds while GuildItemLog has just
    // these two kinds. The change count comes before the result count here, though Bind reads them
    // the other way round.
    const std::optional<std::string_view> name = m_items.NameOf(row.itemNumber);
    m_grid->AppendRow({"", row.time.GetDateTimeString(), row.guildName, row.accountName, row.characterName,
                       std::to_string(row.itemUniqueNumber),
                       name ? Format("[%d]  %s", row.itemNumber, *name) : std::to_string(row.itemNumber),
                       row.logType == T1_FL_LOG_ITEM_INSERT_TO_GUILDSTORE ? "Insert" : "Draw",
                       std::to_string(row.changeCount), std::to_string(row.resultCount)});
}

void CLogTabGuildItem::OnNMDblclkGridLog(int row, int column)
{
    // The list goes to FilterBy whole, with the box of the clicked column's own condition in it.
    // Columns without a branch below do nothing.
    const std::vector rivals{m_guildName.box, m_account.box, m_character.box, m_itemUid.box};
    if (column == GUILD)
        FilterBy(m_guildName, row, column, rivals);
    else if (column == ACCOUNT)
        FilterBy(m_account, row, column, rivals);
    else if (column == CHARACTER)
        FilterBy(m_character, row, column, rivals);
    else if (column == ITEM_UID)
        FilterBy(m_itemUid, row, column, rivals);
}
