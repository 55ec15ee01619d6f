#pragma once

#include "shell/widgets/GridCtrl.h"

/// A short list of whole rows that keep the order they are given, with one column that can be edited in place.
/// As in every grid, the first row is row 1.
class CReportCtrl : public CGridCtrl
{
public:
    /// The columns are a text like "Idx, 50;Name, 720": titles with their widths. The last takes any spare width.
    CReportCtrl(const QString& name, const QString& columns, int editableColumn);

    int GetItemCount() const { return GetRowCount() - 1; }
    int InsertItem(const std::vector<std::string>& texts);
    void SwapItems(int row, int otherRow);

    QSize sizeHint() const override;

private:
    int m_editableColumn;
    int m_columnsWidth = 0;
};
