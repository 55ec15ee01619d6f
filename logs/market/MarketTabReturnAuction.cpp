/*
 * Searches the return auction in one of two ways: the bids by the shared conditions, or the items
 * of a slot. A single box decides between them: it enables one group of conditions and disables
 * the other, and the search reads it again to choose the procedure. Either way a day and a slot
 * become a Period, and the rows end up in ShowResult.
 */
#include "logs/market/MarketTabReturnAuction.h"

#include <QGroupBox>

CSlotField::CSlotField(const QString& name)
    : m_day(new CDateTimeField(name + "Day", CDateTimeField::DateOnly)), m_slot(new CChoiceField(name + "List"))
{
    // The count before each Add numbers the entries 0 to 7, and GetAuctionSlotTime takes that
    // number as the slot. The order of the texts therefore matters: "PM 03:00 ~ PM 06:00" has to
    // stay at 5.
    for (const char* slot :
         {"AM 00:00 ~ AM 03:00", "AM 03:00 ~ AM 06:00", "AM 06:00 ~ AM 09:00", "AM 09:00 ~ AM 12:00",
          "PM 12:00 ~ PM 03:00", "PM 03:00 ~ PM 06:00", "PM 06:00 ~ PM 09:00", "PM 09:00 ~ AM 00:00"})
        m_slot->Add(slot, m_slot->count());
    Row{m_day, m_slot, Stretch{}}.ApplyWithoutMarginsTo(this);
}

Period CSlotField::Value() const
{
    return GetAuctionSlotTime(m_day->Value(), m_slot->Value());
}

void CSlotField::SetDay(const GameDateTime& day)
{
    m_day->SetValue(day);
    m_slot->setCurrentIndex(0);
}

CMarketTabReturnAuction::CMarketTabReturnAuction(const LogPageHost& host)
    : CMarketTab(host, "CMarketTabReturnAuction", "Return Auction itemLog",
                 {"IDX", "Auction Status", "Character Name(UID)", "Auction Date", "Influence", "Price", "Count",
                  "ItemUID(ItemNum)", "ItemName", "PrefixNum", "SuffixNum", "Enchant", "Color Code"})
{
    WithFilter({m_slot, {m_influence.box, m_influence.field, m_status.box, m_status.field}})
        .ApplyWithoutMarginsTo(m_bidConditions);
    Form{m_itemSlot, m_itemStatus}.ApplyWithoutMarginsTo(m_itemConditions);
    LayOut(Row{Group("Search Condition", Column{m_bidConditions}),
               Group("Search Auction Item", Column{m_searchesItems, m_itemConditions, Stretch{}})});

    // Called once by hand, because `toggled` is emitted only when the state changes; without it
    // both groups would start enabled.
    OnBnClickedCheckSearchAuctionItem();
    connect(m_searchesItems, &QCheckBox::toggled, this, &CMarketTabReturnAuction::OnBnClickedCheckSearchAuctionItem);
}

void CMarketTabReturnAuction::SetDefaultCondition()
{
    CMarketTab::SetDefaultCondition();
    for (const CCondition<CSlotField>* slot : {&m_slot, &m_itemSlot})
    {
        slot->Switch(true);
        // The first slot of yesterday has ended whatever the time is now, so the default gets past
        // the check in OnBnClickedSearch.
        slot->field->SetDay(AddSeconds(m_host.context.Now(), -ONE_DAY));
    }
    m_status.Reset();
    m_itemStatus.Reset();
}

void CMarketTabReturnAuction::OnBnClickedCheckSearchAuctionItem()
{
    m_bidConditions->setEnabled(!m_searchesItems->isChecked());
    m_itemConditions->setEnabled(m_searchesItems->isChecked());
}

void CMarketTabReturnAuction::OnBnClickedSearch()
{
    MarketFilter filter;
    int rowLimit = 0;
    // Read for both ways of searching: the items need only the row limit, but a refused filter
    // stops their search as well.
    if (!ReadFilter(filter, rowLimit))
        return;

    const CWaitCursor wait;
    if (m_searchesItems->isChecked())
    {
        const AuctionSearch search{m_itemSlot.IsOn(), m_itemSlot.field->Value(), m_itemStatus.Value()};
        return ShowResult(SearchAuctionItems(m_host.db, search, rowLimit), rowLimit,
                          "DBQueryLoadReturnAuctionData PROCEDURE_140512_0002 error !!");
    }

    // At 04:00, today's slot from 03:00 to 06:00 still has its end ahead, so the database is not
    // asked and ShowResult gets a result without rows; the slot before it is searched.
    const AuctionSearch search{m_slot.IsOn(), m_slot.field->Value(), m_status.Value()};
    // The bids of a slot stay unknown until it has ended.
    if (search.slot.end >= m_host.context.Now())
        return ShowResult(DbRows<SReturnAuctionLogRow>{}, rowLimit,
                          "Auction is in progress or the time value is not correct.!!");
    ShowResult(SearchAuctionBids(m_host.db, search, m_influence.Value(), filter, rowLimit), rowLimit,
               "DBQueryLoadReturnAuctionData PROCEDURE_140512_0003 error !!");
}
