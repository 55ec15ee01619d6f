/*
 * Declares the page for the guild storage log, which adds an item catalog and a choice of item to
 * the common search page.
 */
#pragma once

#include "logs/page/ItemCatalog.h"
#include "logs/page/LogTab.h"

/* The row is passed only by reference here, so its fields can stay in the source file. */
struct SGuildItemLogRow;

class CLogTabGuildItem : public CLogTab
{
public:
    explicit CLogTabGuildItem(const LogPageHost& host);

private:
    void OnInitDialog() override;
    void SetDefaultCondition() override;
    void InitGridHeader() override;
    bool ReadConditions(LogConditions& conditions) override;
    DbResult SearchLog(const LogQuery& query) override;
    void AddGridRow(const SGuildItemLogRow& row);
    void OnNMDblclkGridLog(int row, int column) override;
    void PickItem();

    /* Loaded in OnInitDialog, before which there are no names to choose from or to show. */
    CItemCatalog m_items;

    const CTextCondition m_guildName{"guildName", "GuildName:"};
    const CNumberCondition<std::int32_t> m_guildUid{"guildUid", "Guild UID:"};
    const CTextCondition m_account{"account", "AccountName:"};
    const CTextCondition m_character{"character", "CharacterName:"};
    /* Read-only, since its text comes from a choice in the catalog and the search uses
       m_itemNumber. */
    const CTextCondition m_item{"item", "Item:", CTextField::ReadOnly};
    const CNumberCondition<std::int32_t> m_itemNumber{"itemNumber", "ItemNum:"};
    const CNumberCondition<std::int64_t> m_itemUid{"itemUid", "Item UID:"};
    const CPeriodCondition m_period{"Date:"};
};
