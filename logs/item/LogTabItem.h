/*
 * Declares the item log page, with its search conditions, the item catalog and the item chosen
 * from it.
 */
#pragma once

#include "logs/page/ItemCatalog.h"
#include "logs/page/LogTab.h"

class CLogTabItem : public CLogTab
{
public:
    explicit CLogTabItem(const LogPageHost& host);

private:
    void OnInitDialog() override;
    void SetDefaultCondition() override;
    void UpdateConditionControls();
    bool ReadConditions(LogConditions& conditions) override;
    DbResult SearchLog(const LogQuery& query) override;
    void OnNMDblclkGridLog(int row, int column) override;

    CItemCatalog m_items;
    /* The number behind the text in m_item. That text is only for the user to see; the search
       takes this number while the item's box is on. */
    std::int32_t m_pickedItem = 0;

    const CTextCondition m_account{"account", "AccountName:"};
    const CTextCondition m_character{"character", "CharacterName:"};
    /* Shown but disabled, and never read into the conditions. */
    const CTextCondition m_partnerAccount{"partnerAccount", "AccountName:"};
    const CTextCondition m_partner{"partner", "CharacterName:"};
    const CPeriodCondition m_period{"Date:"};
    const CTextCondition m_item{"item", "Item:", CTextField::ReadOnly};
    const CNumberCondition<std::int64_t> m_itemUid{"itemUid", "Item UID:"};
};
