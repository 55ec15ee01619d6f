#pragma once

#include "shell/widgets/GridModel.h"

#include <QTableView>

#include <functional>
#include <map>
#include <optional>

struct CCellID
{
    int row = -1;
    int column = -1;
};

/// Both ends are included.
struct CCellRange
{
    int firstRow = -1;
    int firstColumn = -1;
    int lastRow = -1;
    int lastColumn = -1;
};

/// A cell of a grid, for as long as no row is added, removed or sorted.
class CGridCell
{
public:
    CGridCell(CGridModel& model, int row, int column) : m_model(model), m_row(row), m_column(column) {}

    std::string GetText() const { return std::string(m_model.At(m_row).Text(m_column)); }
    int GetImage() const { return m_model.At(m_row).Style(m_column).image; }
    std::int64_t GetData() const { return m_model.At(m_row).Style(m_column).data; }
    QColor GetBackClr() const { return m_model.At(m_row).Style(m_column).background; }

    void SetText(std::string_view text) { m_model.Edit(m_row).SetText(m_column, text); }
    /// An index into the grid's image list, or -1.
    void SetImage(int image) { Style().image = image; }
    void SetData(std::int64_t data) { Style().data = data; }
    void SetBackClr(const QColor& colour) { Style().background = colour; }
    void SetTextClr(const QColor& colour) { Style().foreground = colour; }
    void SetReadOnly(bool readOnly) { Style().readOnly = readOnly; }

private:
    GridCellStyle& Style() { return m_model.Edit(m_row).EditStyle(m_column); }

    CGridModel& m_model;
    int m_row;
    int m_column;
};

/// A table of texts in the game's code page. Row 0 is the header, and the row count includes it.
/// Cells that are out of range read as empty and ignore what is written to them.
///
/// The operator can sort rows and overtype cells, so a window finds a row's record by its data word, never by its
/// position or its text.
class CGridCtrl : public QTableView
{
    Q_OBJECT

public:
    using Compare = CGridModel::Compare;
    static int CompareText(std::string_view left, std::string_view right);
    /// By the integers with which the texts begin.
    static int CompareNumbers(std::string_view left, std::string_view right);
    /// Cells that are numbers by their value, and after them the others as text.
    static int CompareNaturally(std::string_view left, std::string_view right);

    /// Images 0 and 1: an empty and a ticked box.
    static std::vector<QIcon> CheckImages();

    explicit CGridCtrl(const QString& name);

    int GetRowCount() const { return m_model->Size() + 1; }
    int GetColumnCount() const { return m_model->columnCount(); }
    void SetRowCount(int count);
    void SetColumnCount(int count);
    /// 1 shows the header and 0 hides it.
    void SetFixedRowCount(int count);

    /// Gives the new row's number.
    int AppendRow(std::initializer_list<std::string_view> texts, std::int64_t word = 0);
    int AppendRow(const std::vector<std::string>& texts, std::int64_t word = 0);
    void DeleteRow(int row);
    void ClearCells(const CCellRange& range);

    void SetItem(int row, int column, std::string_view text);
    std::string GetItemText(int row, int column) const;
    /// Nothing for the header.
    std::optional<CGridCell> GetCell(int row, int column);
    std::int64_t GetRowData(int row) const;
    /// An invalid colour is the usual one.
    void SetRowBackClr(int row, const QColor& colour);
    void SetImageList(std::vector<QIcon> images);
    /// Centres the title and the cells, which otherwise stand at the left.
    void CentreColumn(int column) { m_model->CentreColumn(column); }
    /// The image beside a column's title: an index into the image list, or -1.
    void SetHeaderImage(int column, int image) { m_model->SetTitleImage(column, image); }
    int GetHeaderImage(int column) const { return m_model->TitleImage(column); }

    /// Fits the columns to their titles and to a sample of the rows.
    void AutoSize();
    /// Widens the columns to fill the window, now and whenever its size changes.
    void ExpandColumnsToFit();
    /// Gives the column a width that neither of the two changes; 0 hides it.
    void PinColumnWidth(int column, int width) { m_pinnedWidths[column] = width; }
    void ResetScrollBars();
    void EnsureVisible(int row, int column);
    /// Where a new result starts.
    void ScrollToTopLeft();
    /// Runs `refill`, which gives the grid the same record's rows anew, and scrolls back to where the operator was.
    void RefillInPlace(const std::function<void()>& refill);

    void SetEditable(bool editable);
    /// Whole rows are selected, and not cells.
    void SetListMode(bool listMode);
    void SetSingleRowSelection(bool single);
    /// A header click sorts by its column; only such a grid shows the arrow of its order.
    void SetHeaderSort(bool sorts);

    void ResetSelectedRange();
    void SetSelectedRange(const CCellRange& range);
    /// Selects the row alone, and puts the focus on it.
    void SelectRows(int row);
    CCellRange GetSelectedCellRange() const;
    /// The topmost one, if any.
    std::optional<int> GetSelectedRow() const;
    /// From the top down.
    std::vector<int> GetSelectedRows() const;
    bool IsCellSelected(int row, int column) const;
    /// (-1, -1) is none.
    void SetFocusCell(int row, int column);
    CCellID GetFocusCell() const;

    /// Decides how a column sorts; CompareNaturally is the default.
    void SetColumnCompare(int column, Compare compare) { m_compares[column] = compare; }
    /// Sorting clears the selection, which would otherwise stand on other records.
    void SortItems(int column, bool ascending, Compare compare = nullptr);
    void SortTextItems(int column, bool ascending) { SortItems(column, ascending, CompareText); }
    /// Only marks the column; -1 is none.
    void SetSortColumn(int column, bool ascending = true);
    int GetSortColumn() const { return m_sortColumn; }

    QSize sizeHint() const override;
    /// Room for the titles and five rows, with the scroll bar across that a wide result brings.
    QSize minimumSizeHint() const override;

signals:
    // The row is 0 on the header, and -1 below the last row.
    void Clicked(int row, int column);
    void DoubleClicked(int row, int column);
    void RightClicked(int row, int column);

protected:
    /// The operator has edited a cell in place. This class stores the text.
    virtual void OnEndEditCell(int row, int column, const std::string& text);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool IsDataCell(int row, int column = 0) const;
    QModelIndex IndexOf(int row, int column) const;
    CCellID CellAt(const QPoint& position) const;
    /// What the sorted column's title needs, with its arrow; 0 for the others.
    int TitleWidth(int column) const;
    void OnHeaderClicked(int column);
    void OnEdited(int row, int column, const QString& text);

    CGridModel* m_model;
    std::map<int, Compare> m_compares;
    std::map<int, int> m_pinnedWidths;
    std::vector<int> m_fittedWidths;
    bool m_fillsWindow = false;
    bool m_headerSort = false;
    bool m_afterDoubleClick = false;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
};
