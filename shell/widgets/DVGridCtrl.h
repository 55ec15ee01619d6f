#pragma once

#include "shell/widgets/GridCtrl.h"
#include "shell/widgets/GridRecords.h"

/// The grid in which the tools show their results.
class CDVGridCtrl : public CGridCtrl
{
public:
    using CGridCtrl::CGridCtrl;

    /// Leaves only the header, with in-place editing, single whole rows to select, and sorting by the header.
    /// The grid is scrolled to its top left, as for another record; RefillInPlace keeps the place.
    void InitGrid(const std::vector<const char*>& titles);
    /// The same for rows that the operator can neither overtype nor sort.
    void InitFixedGrid(const std::vector<const char*>& titles);
    /// To be called once the rows are in.
    void AutoSizeAll();

    void AddConnectionLogRow(const SConnectionLogRow& row);
    void AddUserLogRow(const SUserLogRow& row);
    void AddItemLogRow(const SItemLogRow& row);
    void AddStatisticsMoneyRow(const SStaisticsMoneyInfo& row);
};
