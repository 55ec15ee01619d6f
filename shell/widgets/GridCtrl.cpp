#include "shell/widgets/GridCtrl.h"

#include "common/text/Format.h"
#include "shell/widgets/Fields.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <cstring>
#include <numeric>
#include <unordered_map>

namespace
{

constexpr int SAMPLED_ROWS = 200;
constexpr int MAX_FITTED_WIDTH = 900;

template <class T>
int ThreeWay(const T& left, const T& right)
{
    return left < right ? -1 : right < left ? 1 : 0;
}

/// A long double holds every 64-bit integer.
std::optional<long double> AsNumber(std::string_view text)
{
    if (text.empty() || text[0] > '9')
        return std::nullopt;
    if (const auto integer = ParseNumber<std::int64_t>(text))
        return *integer;
    const auto fraction = ParseNumber<double>(text);
    return fraction && std::isfinite(*fraction) ? std::optional<long double>(*fraction) : std::nullopt;
}

template <class Word>
bool HasZeroByte(Word word)
{
    constexpr Word ONES = static_cast<Word>(0x0101010101010101);
    constexpr Word HIGH_BITS = static_cast<Word>(0x8080808080808080);
    return ((word - ONES) & ~word & HIGH_BITS) != 0;
}

/// Copies the `size` bytes at `from` to `to` as two words, the second ending with them, if neither holds a zero.
/// Sizes from one word to two: the words overlap where the size is less.
template <class Word>
bool CopyTwoWords(const char* from, std::size_t size, char* to)
{
    Word first = 0;
    Word last = 0;
    std::memcpy(&first, from, sizeof(Word));
    std::memcpy(&last, from + size - sizeof(Word), sizeof(Word));
    if (HasZeroByte(first) || HasZeroByte(last))
        return false;
    std::memcpy(to, &first, sizeof(Word));
    std::memcpy(to + size - sizeof(Word), &last, sizeof(Word));
    return true;
}

/// Copies the text up to its first zero, if any, and gives the end of the copy. A word at a time: most cells are
/// short, and calls to memchr and memcpy for each would take longer than the copy. The bytes after the last whole word
/// go as one word that ends with the text and overlaps what is copied already.
char* CopyToZero(std::string_view text, char* to)
{
    const char* from = text.data();
    const char* const end = from + text.size();
    if (text.size() >= 4 && text.size() < 8)
    {
        if (CopyTwoWords<std::uint32_t>(from, text.size(), to))
            return to + text.size();
    }
    else
        for (; end - from >= 8; from += 8, to += 8)
        {
            const std::size_t rest = static_cast<std::size_t>(end - from);
            if (rest < 16 && CopyTwoWords<std::uint64_t>(from, rest, to))
                return to + rest;
            std::uint64_t word = 0;
            std::memcpy(&word, from, sizeof(word));
            if (HasZeroByte(word))
                break;
            std::memcpy(to, &word, sizeof(word));
        }
    // Short texts, and those with a zero: byte by byte, from the word that holds it.
    for (; from != end && *from != '\0'; ++from)
        *to++ = *from;
    return to;
}

template <class Texts>
CGridRow MakeRow(const Texts& texts, std::int64_t data)
{
    std::size_t size = 0;
    for (const auto& text : texts)
        size += std::string_view(text).size() + 1;
    CGridRow row;
    row.SetTexts(size, [&texts](char* bytes) {
        char* end = bytes;
        for (const std::string_view text : texts)
            end = CopyToZero(text, end) + 1; // The zero is there already.
        return static_cast<std::size_t>(end - bytes);
    });
    row.data = data;
    return row;
}

/// Qt aligns only a cell's text. This centres an image that stands alone in a centred cell.
class CCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

private:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // A cell's own text colour would hide that the grid is disabled. Its own background stays: it tells a kind of
        // row.
        if (!option->state.testFlag(QStyle::State_Enabled) && option->widget)
            option->palette.setColor(QPalette::Disabled, QPalette::Text,
                                     option->widget->palette().color(QPalette::Disabled, QPalette::Text));
        if (option->displayAlignment == Qt::AlignCenter && option->text.isEmpty())
        {
            option->decorationPosition = QStyleOptionViewItem::Top;
            option->decorationAlignment = Qt::AlignCenter;
        }
    }
};

} // namespace

int CGridCtrl::CompareText(std::string_view left, std::string_view right)
{
    return left.compare(right);
}

int CGridCtrl::CompareNumbers(std::string_view left, std::string_view right)
{
    return ThreeWay(LeadingInteger(left), LeadingInteger(right));
}

int CGridCtrl::CompareNaturally(std::string_view left, std::string_view right)
{
    const auto leftNumber = AsNumber(left);
    const auto rightNumber = AsNumber(right);
    if (leftNumber && rightNumber)
        return ThreeWay(*leftNumber, *rightNumber);
    return leftNumber ? -1 : rightNumber ? 1 : CompareText(left, right);
}

std::vector<QIcon> CGridCtrl::CheckImages()
{
    return {QIcon(":/unchecked.png"), QIcon(":/checked.png")};
}

CGridCtrl::CGridCtrl(const QString& name)
    : m_model(
          new CGridModel(this, [this](int row, int column, const QString& text) { OnEdited(row + 1, column, text); }))
{
    setObjectName(name);
    setModel(m_model);
    setItemDelegate(new CCellDelegate(this));
    setWordWrap(false);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(ScrollPerPixel);
    SetEditable(false);

    // Cell colours are chosen for black on white, whatever the desktop's theme. A disabled grid is greyed as the
    // theme greys a disabled field.
    QPalette colours = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    {
        colours.setColor(group, QPalette::Base, Qt::white);
        colours.setColor(group, QPalette::Text, Qt::black);
    }
    setPalette(colours);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    QHeaderView* header = horizontalHeader();
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    header->disconnect(SIGNAL(sectionPressed(int)), this); // The view would select the whole column.
    header->disconnect(SIGNAL(sectionEntered(int)), this);
    connect(header, &QHeaderView::sectionClicked, this, &CGridCtrl::OnHeaderClicked);
    connect(header, &QWidget::customContextMenuRequested, this,
            [this, header](const QPoint& position) { emit RightClicked(0, header->logicalIndexAt(position)); });
}

bool CGridCtrl::IsDataCell(int row, int column) const
{
    return row >= 1 && row < GetRowCount() && column >= 0 && column < GetColumnCount();
}

QModelIndex CGridCtrl::IndexOf(int row, int column) const
{
    m_model->Announce();
    return IsDataCell(row, column) ? m_model->index(row - 1, column) : QModelIndex();
}

void CGridCtrl::SetRowCount(int count)
{
    // The view would move the focus to a neighbour, and select it.
    if (GetFocusCell().row >= count)
        SetFocusCell(-1, -1);
    m_model->Resize(std::max(count - 1, 0));
}

void CGridCtrl::SetColumnCount(int count)
{
    m_model->SetColumnCount(count);
}

void CGridCtrl::SetFixedRowCount(int count)
{
    horizontalHeader()->setVisible(count > 0);
}

int CGridCtrl::AppendRow(std::initializer_list<std::string_view> texts, std::int64_t word)
{
    m_model->Append(MakeRow(texts, word));
    return m_model->Size();
}

int CGridCtrl::AppendRow(const std::vector<std::string>& texts, std::int64_t word)
{
    m_model->Append(MakeRow(texts, word));
    return m_model->Size();
}

void CGridCtrl::DeleteRow(int row)
{
    if (!IsDataCell(row))
        return;
    if (GetFocusCell().row == row)
        SetFocusCell(-1, -1);
    m_model->Remove(row - 1);
}

void CGridCtrl::ClearCells(const CCellRange& range)
{
    for (int row = range.firstRow; row <= range.lastRow; ++row)
        for (int column = range.firstColumn; column <= range.lastColumn; ++column)
            if (IsDataCell(row, column))
                m_model->Edit(row - 1).Clear(column);
}

void CGridCtrl::SetItem(int row, int column, std::string_view text)
{
    if (row == 0 && column >= 0 && column < GetColumnCount())
        m_model->SetTitle(column, ToQString(text));
    else if (auto cell = GetCell(row, column))
        cell->SetText(text);
}

std::string CGridCtrl::GetItemText(int row, int column) const
{
    if (row == 0)
        return ToGameText(m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()).value_or("");
    return IsDataCell(row, column) ? std::string(m_model->At(row - 1).Text(column)) : std::string();
}

std::optional<CGridCell> CGridCtrl::GetCell(int row, int column)
{
    return IsDataCell(row, column) ? std::optional(CGridCell(*m_model, row - 1, column)) : std::nullopt;
}

std::int64_t CGridCtrl::GetRowData(int row) const
{
    return IsDataCell(row) ? m_model->At(row - 1).data : 0;
}

void CGridCtrl::SetRowBackClr(int row, const QColor& colour)
{
    for (int column = 0; IsDataCell(row, column); ++column)
        GetCell(row, column)->SetBackClr(colour);
}

void CGridCtrl::SetImageList(std::vector<QIcon> images)
{
    m_model->SetImages(std::move(images));
    viewport()->update();
}

void CGridCtrl::AutoSize()
{
    m_model->Announce();
    const QFontMetrics metrics = fontMetrics();
    const int imageWidth = iconSize().isValid() ? iconSize().width() : style()->pixelMetric(QStyle::PM_SmallIconSize);
    const int step = m_model->Size() / SAMPLED_ROWS + 1;
    // What the style leaves around a title or a cell's text, the grid line, and a pixel to spare. A margin more
    // generous than that costs many-columned windows their last column.
    const int margins = 2 * std::max(style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this),
                                     style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) +
                        2;
    m_fittedWidths.assign(GetColumnCount(), 0);
    for (int column = 0; column < GetColumnCount(); ++column)
    {
        int width = metrics.horizontalAdvance(m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        if (GetHeaderImage(column) >= 0)
            width += imageWidth + 4;
        // From the last row up, since running numbers are widest there. Texts repeat in many columns, and each is
        // measured once: that costs microseconds.
        std::unordered_map<std::string_view, int> measured;
        for (int row = m_model->Size() - 1; row >= 0; row -= step)
        {
            const CGridRow& cells = m_model->At(row);
            const std::string_view text = cells.Text(column);
            auto [known, isNew] = measured.try_emplace(text, 0);
            if (isNew)
                known->second = metrics.horizontalAdvance(ToQString(text));
            width = std::max(width, known->second + (cells.Style(column).image >= 0 ? imageWidth + 4 : 0));
        }
        m_fittedWidths[column] = m_pinnedWidths.contains(column)
                                     ? m_pinnedWidths[column]
                                     : std::max(std::min(width + margins, MAX_FITTED_WIDTH), TitleWidth(column));
        if (m_fittedWidths[column] == 0)
            hideColumn(column);
        setColumnWidth(column, m_fittedWidths[column]);
    }
}

void CGridCtrl::ExpandColumnsToFit()
{
    m_fillsWindow = true;
    const int columnCount = static_cast<int>(m_fittedWidths.size());
    int columnsLeft = columnCount - static_cast<int>(m_pinnedWidths.size());
    int spare = std::max(viewport()->width() - std::reduce(m_fittedWidths.begin(), m_fittedWidths.end()), 0);
    for (int column = 0; columnsLeft > 0; ++column)
    {
        if (m_pinnedWidths.contains(column))
            continue;
        const int share = spare / columnsLeft--;
        setColumnWidth(column, m_fittedWidths[column] + share);
        spare -= share;
    }
}

void CGridCtrl::ResetScrollBars()
{
    m_model->Announce();
    updateGeometries();
}

void CGridCtrl::ScrollToTopLeft()
{
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void CGridCtrl::RefillInPlace(const std::function<void()>& refill)
{
    const QPoint place(horizontalScrollBar()->value(), verticalScrollBar()->value());
    refill();
    ResetScrollBars();
    horizontalScrollBar()->setValue(place.x());
    verticalScrollBar()->setValue(place.y());
}

void CGridCtrl::EnsureVisible(int row, int column)
{
    const QModelIndex index = IndexOf(row, column);
    updateGeometries();
    scrollTo(index);
}

void CGridCtrl::SetEditable(bool editable)
{
    setEditTriggers(editable ? EditKeyPressed | SelectedClicked | AnyKeyPressed : NoEditTriggers);
}

void CGridCtrl::SetListMode(bool listMode)
{
    ResetSelectedRange();
    SetSortColumn(-1);
    setSelectionBehavior(listMode ? QAbstractItemView::SelectRows : SelectItems);
}

void CGridCtrl::SetSingleRowSelection(bool single)
{
    setSelectionMode(single ? SingleSelection : ExtendedSelection);
}

void CGridCtrl::ResetSelectedRange()
{
    selectionModel()->clear();
}

void CGridCtrl::SetSelectedRange(const CCellRange& range)
{
    selectionModel()->select(
        QItemSelection(IndexOf(range.firstRow, range.firstColumn), IndexOf(range.lastRow, range.lastColumn)),
        QItemSelectionModel::ClearAndSelect);
}

void CGridCtrl::SelectRows(int row)
{
    SetSelectedRange({row, 0, row, GetColumnCount() - 1});
    SetFocusCell(row, 0);
}

CCellRange CGridCtrl::GetSelectedCellRange() const
{
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty())
        return {};
    CCellRange all{GetRowCount(), GetColumnCount(), 0, 0};
    for (const QItemSelectionRange& range : selection)
        all = {std::min(all.firstRow, range.top() + 1), std::min(all.firstColumn, range.left()),
               std::max(all.lastRow, range.bottom() + 1), std::max(all.lastColumn, range.right())};
    return all;
}

std::optional<int> CGridCtrl::GetSelectedRow() const
{
    const int row = GetSelectedCellRange().firstRow;
    return row > 0 ? std::optional(row) : std::nullopt;
}

std::vector<int> CGridCtrl::GetSelectedRows() const
{
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row + 1);
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

bool CGridCtrl::IsCellSelected(int row, int column) const
{
    return selectionModel()->isSelected(IndexOf(row, column));
}

void CGridCtrl::SetFocusCell(int row, int column)
{
    selectionModel()->setCurrentIndex(IndexOf(row, column), QItemSelectionModel::NoUpdate);
}

CCellID CGridCtrl::GetFocusCell() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? CCellID{index.row() + 1, index.column()} : CCellID{};
}

void CGridCtrl::SortItems(int column, bool ascending, Compare compare)
{
    if (column < 0 || column >= GetColumnCount())
        return;
    if (!compare)
        compare = m_compares.contains(column) ? m_compares[column] : CompareNaturally;
    ResetSelectedRange();
    m_model->Sort(column, ascending, compare);
    SetSortColumn(column, ascending);
}

void CGridCtrl::SetHeaderSort(bool sorts)
{
    m_headerSort = sorts;
    SetSortColumn(m_sortColumn, m_sortAscending);
}

void CGridCtrl::SetSortColumn(int column, bool ascending)
{
    m_sortColumn = column;
    m_sortAscending = ascending;
    // An arrow would promise a sort that a click on the header does not give.
    QHeaderView* header = horizontalHeader();
    header->setSortIndicatorShown(m_headerSort && column >= 0);
    // The header draws an ascending order as an arrow that points down. Lists point it up, towards the least value.
    header->setSortIndicator(column, ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (!header->isSortIndicatorShown() || column >= GetColumnCount() || m_pinnedWidths.contains(column))
        return;
    // Room for the arrow beside the whole title, which the fitted widths gave only to the column sorted then.
    const int needed = TitleWidth(column);
    const bool fitted = column < static_cast<int>(m_fittedWidths.size());
    if (fitted)
        m_fittedWidths[column] = std::max(m_fittedWidths[column], needed);
    if (columnWidth(column) >= needed)
        return;
    if (m_fillsWindow && fitted)
        ExpandColumnsToFit(); // The others give up what they have to spare.
    else
        setColumnWidth(column, needed);
}

int CGridCtrl::TitleWidth(int column) const
{
    const QHeaderView* header = horizontalHeader();
    // The style's own measure of the title with its image, and with the arrow when it is shown.
    return column == m_sortColumn && header->isSortIndicatorShown() ? header->sectionSizeHint(column) : 0;
}

void CGridCtrl::OnHeaderClicked(int column)
{
    if (m_headerSort)
        SortItems(column, column != m_sortColumn || !m_sortAscending);
    else
        SetSortColumn(m_sortColumn, m_sortAscending); // The header has moved its arrow by itself.
    emit Clicked(0, column);
}

void CGridCtrl::OnEdited(int row, int column, const QString& text)
{
    // A box takes the focus from the editor, which would hand in its text once more.
    const QSignalBlocker quiet(itemDelegate());
    if (text == ToQString(GetItemText(row, column)))
        return;
    if (const std::optional<std::string> gameText = EncodeOrRefuse(this, text))
        OnEndEditCell(row, column, *gameText);
}

void CGridCtrl::OnEndEditCell(int row, int column, const std::string& text)
{
    SetItem(row, column, text);
}

CCellID CGridCtrl::CellAt(const QPoint& position) const
{
    const int row = rowAt(position.y());
    return {row < 0 ? -1 : row + 1, columnAt(position.x())};
}

void CGridCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    const CCellID cell = CellAt(event->pos());
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && !std::exchange(m_afterDoubleClick, false))
        emit Clicked(cell.row, cell.column);
}

void CGridCtrl::mousePressEvent(QMouseEvent* event)
{
    m_afterDoubleClick = false;
    QTableView::mousePressEvent(event);
}

void CGridCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    const CCellID cell = CellAt(event->pos());
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_afterDoubleClick = true;
    emit DoubleClicked(cell.row, cell.column);
}

void CGridCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    const CCellID cell = event->reason() == QContextMenuEvent::Keyboard ? GetFocusCell() : CellAt(event->pos());
    emit RightClicked(cell.row, cell.column);
}

void CGridCtrl::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (m_fillsWindow && event->size().width() != event->oldSize().width())
        ExpandColumnsToFit();
}

QSize CGridCtrl::sizeHint() const
{
    return {400, 200};
}

QSize CGridCtrl::minimumSizeHint() const
{
    constexpr int LEAST_ROWS = 5;
    const int rowHeight = verticalHeader()->defaultSectionSize();
    // A header without columns yet has no height of its own; a title is about as tall as a row.
    const int titles =
        horizontalHeader()->isHidden() ? 0 : std::max(horizontalHeader()->sizeHint().height(), rowHeight);
    return {QTableView::minimumSizeHint().width(),
            2 * frameWidth() + titles + LEAST_ROWS * rowHeight + horizontalScrollBar()->sizeHint().height()};
}
