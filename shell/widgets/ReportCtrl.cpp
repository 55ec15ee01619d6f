/*
 * Builds a list on the grid from one text that describes its columns, and keeps their summed width
 * for the size hint.
 */
#include "shell/widgets/ReportCtrl.h"

#include <QHeaderView>

CReportCtrl::CReportCtrl(const QString& name, const QString& columns, int editableColumn)
    : CGridCtrl(name), m_editableColumn(editableColumn)
{
    SetListMode(true);
    SetSingleRowSelection(true);
    SetEditable(true);
    setEditTriggers(editTriggers() | QAbstractItemView::DoubleClicked);

    const QStringList descriptions = columns.split(';');
    SetColumnCount(static_cast<int>(descriptions.size()));
    for (int column = 0; column < GetColumnCount(); ++column)
    {
        // toInt() skips the space in front, so "Idx, 50" gives the title Idx and a width of 50.
        const int width = descriptions[column].section(',', 1).toInt();
        SetItem(0, column, descriptions[column].section(',', 0, 0).toStdString());
        setColumnWidth(column, width);
        m_columnsWidth += width;
    }
    horizontalHeader()->setStretchLastSection(true);
}

int CReportCtrl::InsertItem(const std::vector<std::string>& texts)
{
    const int row = AppendRow(texts);
    // A cell is read-only unless it lies in the editable column, so an index outside the columns,
    // such as -1, locks the whole row.
    for (int column = 0; column < GetColumnCount(); ++column)
        GetCell(row, column)->SetReadOnly(column != m_editableColumn);
    return row;
}

void CReportCtrl::SwapItems(int row, int otherRow)
{
    for (int column = 0; column < GetColumnCount(); ++column)
    {
        const std::string text = GetItemText(row, column);
        SetItem(row, column, GetItemText(otherRow, column));
        SetItem(otherRow, column, text);
    }
}

QSize CReportCtrl::sizeHint() const
{
    // For "Idx, 50;Name, 720" that is 770, plus both frame edges and room for a vertical scroll
    // bar.
    return {m_columnsWidth + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent),
            CGridCtrl::sizeHint().height()};
}
