/*
 * Sets up a result grid and turns log records into its rows. InitGrid or InitFixedGrid comes
 * first, then the rows, then AutoSizeAll. Each Add function fixes the order of its cells, which
 * the titles given at the start must follow.
 */
#include "shell/widgets/DVGridCtrl.h"

void CDVGridCtrl::InitGrid(const std::vector<const char*>& titles)
{
    SetEditable(true);
    SetListMode(true);
    SetSingleRowSelection(true);
    SetHeaderSort(true);
    // Cutting the grid to one row drops the earlier results and leaves the header, which must
    // exist before its titles are set.
    SetRowCount(1);
    SetColumnCount(static_cast<int>(titles.size()));
    SetFixedRowCount(1);
    for (int column = 0; column < GetColumnCount(); ++column)
        SetItem(0, column, titles[column]);
    AutoSizeAll();
    // Without rows the view has scrolled back to the top already, but not to the left: the columns stay as wide.
    ScrollToTopLeft();
}

void CDVGridCtrl::InitFixedGrid(const std::vector<const char*>& titles)
{
    InitGrid(titles);
    // After InitGrid, which switches both on.
    SetEditable(false);
    SetHeaderSort(false);
}

void CDVGridCtrl::AutoSizeAll()
{
    // Fitting to the contents comes first, as it would undo the expansion.
    AutoSize();
    ExpandColumnsToFit();
}

void CDVGridCtrl::AddConnectionLogRow(const SConnectionLogRow& row)
{
    AppendRow({row.accountName, row.time.GetSQLDateTimeString(), row.logType, row.address, row.serverName});
}

void CDVGridCtrl::AddUserLogRow(const SUserLogRow& row)
{
    AppendRow(
        {row.accountName, row.characterName, row.place, row.time.GetDateTimeString(), row.logType, row.description});
}

void CDVGridCtrl::AddItemLogRow(const SItemLogRow& row)
{
    AppendRow({row.accountName, row.characterName, row.time.GetDateTimeString(), row.logType, row.itemName,
               std::to_string(row.itemUniqueNumber), row.description});
}

void CDVGridCtrl::AddStatisticsMoneyRow(const SStaisticsMoneyInfo& row)
{
    std::vector<std::string> texts{std::to_string(row.count), row.time.GetDateTimeString()};
    // Each amount takes two columns, gap and then current, so three amounts make a row of 2 + 3 *
    // 2 = 8 cells.
    for (const SStaisticsMoneyInfo::Amount& amount : row.amounts)
    {
        texts.push_back(std::to_string(amount.gap));
        texts.push_back(std::to_string(amount.current));
    }
    AppendRow(texts);
}
