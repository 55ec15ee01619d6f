/*
 * Gives the log pages their common frame: the button bar, the grid, the total and the saving of
 * results. A derived page calls LayOut with its conditions, fills the grid in its search, and then
 * calls FinishGrid. Saving reads the cells back from the grid, so the file holds what is shown, in
 * the order shown.
 */
#include "logs/page/LogPage.h"

#include "common/util/SystemLogManager.h"

#include <QGroupBox>

CLogPage::CLogPage(const LogPageHost& host, Description description)
    : m_host(host), m_description(std::move(description))
{
}

void CLogPage::LayOut(const Layout& conditions, QPushButton* furtherButton)
{
    std::vector<LayoutItem> bar{Button("searchButton", "Search", [this] { OnBnClickedSearch(); }),
                                Button("resetButton", "Reset", [this] { OnBnClickedReset(); }),
                                Button("saveButton", m_description.saveCaption, [this] { OnBnClickedSaveResult(); })};
    if (furtherButton)
        bar.emplace_back(furtherButton);
    bar.emplace_back(Stretch{});
    // The total is laid out in either case, as Reset and FinishGrid write to it; without a label
    // it is merely hidden.
    if (m_description.totalLabel)
        bar.emplace_back(m_description.totalLabel);
    else
        m_total->hide();
    bar.emplace_back(m_total);
    Column{conditions, Row(bar), Share(1, m_grid)}.ApplyTo(this);
}

QWidget* CLogPage::KindGroup(const std::vector<QCheckBox*>& boxes, int columnCount)
{
    // Rounded up, so that no box is left over: 7 boxes in 3 columns give a height of 3, and
    // columns of 3, 3 and 1. Four boxes in 3 columns give a height of 2, and so only two columns.
    // columnCount must not be zero.
    const std::size_t height = (boxes.size() + columnCount - 1) / columnCount;
    std::vector<LayoutItem> columns;
    for (std::size_t first = 0; first < boxes.size(); first += height)
    {
        std::vector<LayoutItem> column(boxes.begin() + first, boxes.begin() + std::min(first + height, boxes.size()));
        column.emplace_back(Stretch{});
        columns.emplace_back(Column(column));
    }
    const auto setAll = [&boxes](bool on) {
        // The handler takes its own copy of the list, because it runs long after KindGroup has
        // returned.
        return [boxes, on] {
            for (QCheckBox* box : boxes)
                box->setChecked(on);
        };
    };
    return Group("Kind of Log", Column{Row(columns), Buttons{Button("selectAllButton", "Select All", setAll(true)),
                                                             Button("removeAllButton", "Remove All", setAll(false))}});
}

void CLogPage::InitGridHeader()
{
    m_grid->InitGrid(m_description.titles);
}

void CLogPage::OnBnClickedReset()
{
    InitGridHeader();
    m_total->clear();
    SetDefaultCondition();
}

void CLogPage::FinishGrid()
{
    // To be called once the rows are in, since both the widths and the total come from the grid as
    // it stands.
    m_grid->AutoSizeAll();
    m_total->SetText(std::to_string(RowCount()));
}

void CLogPage::TellDbError(const char* function, const DbResult& result)
{
    Tell(this, WithMisfit(Format("DB Execute Error !!(%s::%s)", m_description.className, function), result));
}

void CLogPage::TellRowLimit()
{
    Tell(this,
         "Maximum log number exceeded.\r\n\r\nPlease modify the number of the maximum log or the search condition.");
}

void CLogPage::OnBnClickedSaveResult()
{
    // RowCount leaves out the header, so a grid with titles alone counts as empty.
    if (RowCount() == 0)
        return Tell(this, "No data !!");
    switch (WriteResultFile())
    {
    case ResultFile::Written: return Tell(this, "Save success !!");
    case ResultFile::NotOpened: return; // The file has told why.
    case ResultFile::Incomplete: return Tell(this, "Save fail !! The result file is incomplete.");
    }
}

CLogPage::ResultFile CLogPage::WriteResultFile()
{
    const CWaitCursor wait;
    CSystemLogManager file([this](const std::string& text) { Tell(this, text, "ERROR"); });
    if (!file.InitLogManager(m_description.logName))
        return ResultFile::NotOpened;
    // Starts at row 0, which makes the titles the first line of the file.
    for (int row = 0; row < m_grid->GetRowCount(); ++row)
    {
        // The first cell goes in without a separator: cells 7, x and 9 become "7;x;9".
        std::string line = m_grid->GetItemText(row, 0);
        for (int column = 1; column < m_grid->GetColumnCount(); ++column)
            line.append(";").append(m_grid->GetItemText(row, column));
        // Stops at the first line that fails; the lines before it have already been handed to the
        // file.
        if (!file.WriteSystemLog(line + "\r\n", false))
            return ResultFile::Incomplete;
    }
    return ResultFile::Written;
}
