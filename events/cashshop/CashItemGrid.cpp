/*
 * Shows cash-shop items as grid rows for the windows that edit or reorder them. Clear must set up
 * the titles before AppendItem adds rows, and ShowFlags repaints only the two flag columns, so a
 * click can be shown without a refill.
 */
#include "events/cashshop/CashItemGrid.h"

#include "events/shared/EventWidgets.h"

std::uint8_t CCashItemGrid::FlagOf(int column)
{
    return column == RecommendedColumn ? CASH_FLAG_RECOMMENDED : column == NewColumn ? CASH_FLAG_NEW : 0;
}

CCashItemGrid::CCashItemGrid(const QString& name, std::vector<const char*> titles)
    : CDVGridCtrl(name), m_titles(std::move(titles))
{
    SetImageList(CheckImages());
    CentreColumn(RecommendedColumn);
    CentreColumn(NewColumn);
}

void CCashItemGrid::Clear()
{
    InitFixedGrid(m_titles);
}

int CCashItemGrid::AppendItem(const CashItemInfo& item)
{
    // The count is taken before the row is added and includes the title row, so the first item is
    // numbered 1.
    const int row = AppendRow({std::to_string(GetRowCount()), std::to_string(item.itemNum), item.itemName, "", "",
                               std::to_string(item.LimitedEdition())},
                              item.itemNum);
    // Stops before the limited edition, whose cell stays open to typing when the grid is editable.
    for (int column = 0; column < LimitedEditionColumn; ++column)
        GetCell(row, column)->SetReadOnly(true);
    ShowFlags(row, item.flags);
    return row;
}

void CCashItemGrid::ShowFlags(int row, std::uint8_t flags)
{
    constexpr QColor GREY(200, 200, 200);
    for (const int column : {RecommendedColumn, NewColumn})
        if (std::optional<CGridCell> cell = GetCell(row, column))
        {
            cell->SetImage((flags & FlagOf(column)) != 0 ? 1 : 0);
            cell->SetBackClr(GREY);
        }
}
