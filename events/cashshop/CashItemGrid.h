#pragma once

#include "events/cashshop/CashShopStore.h"
#include "shell/widgets/DVGridCtrl.h"

/// A grid of cash-shop items, whose rows have their item's number as the data word.
class CCashItemGrid : public CDVGridCtrl
{
public:
    enum Columns
    {
        NumberColumn,
        ItemNumColumn,
        ItemNameColumn,
        RecommendedColumn,
        NewColumn,
        LimitedEditionColumn,
    };

    /// The flag that the column shows, or 0.
    static std::uint8_t FlagOf(int column);

    CCashItemGrid(const QString& name, std::vector<const char*> titles);

    void Clear();
    /// Gives the new row, of which only the limited edition could be overtyped.
    int AppendItem(const CashItemInfo& item);
    void ShowFlags(int row, std::uint8_t flags);

private:
    std::vector<const char*> m_titles;
};
