#pragma once

#include "logs/market/MarketTab.h"

/// A day, "<name>Day", and one of its three-hour slots, "<name>List".
class CSlotField : public QWidget
{
public:
    explicit CSlotField(const QString& name);

    Period Value() const;
    /// With its first slot.
    void SetDay(const GameDateTime& day);

private:
    CDateTimeField* m_day;
    CChoiceField* m_slot;
};

/// Searches either the bids by conditions, or the items of a slot.
class CMarketTabReturnAuction : public CMarketTab
{
public:
    explicit CMarketTabReturnAuction(const LogPageHost& host);

private:
    void SetDefaultCondition() override;
    void OnBnClickedCheckSearchAuctionItem();
    void OnBnClickedSearch() override;

    QWidget* m_bidConditions = new QWidget;
    const CCondition<CSlotField> m_slot{"slot", "Date:"};
    const CListCondition m_status{"status", "Status :", {"Tender", "Bidding", "Not Tender"}, 1};

    QCheckBox* m_searchesItems = CheckBox("auctionItemCheck", "Search Auction Item");
    QWidget* m_itemConditions = new QWidget;
    const CCondition<CSlotField> m_itemSlot{"itemSlot", "Date:"};
    const CListCondition m_itemStatus{
        "itemStatus", "Status :", {"Destroyed Item", "Registered item", "Bidding", "Get Exchange", "Not Tender"}, 1};
};
