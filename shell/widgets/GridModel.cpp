#include "shell/widgets/GridModel.h"

#include "common/text/CodePage.h"

#include <algorithm>

std::string_view CGridRow::Text(int column) const
{
    std::size_t start = 0;
    for (; column > 0 && start < m_texts.size(); --column)
        start = m_texts.find('\0', start) + 1;
    return m_texts.c_str() + start;
}

void CGridRow::Prefetch() const
{
    // Most rows' texts fit in two cache lines.
    constexpr std::size_t LINE = 64;
    __builtin_prefetch(m_texts.data());
    if (m_texts.size() > LINE)
        __builtin_prefetch(m_texts.data() + LINE);
}

void CGridRow::SetText(int column, std::string_view text)
{
    const std::string copy(text.substr(0, text.find('\0'))); // It may be one of this row's own.
    const auto present = std::ranges::count(m_texts, '\0');
    if (present <= column)
        m_texts.append(column + 1 - present, '\0');
    const std::string_view old = Text(column);
    m_texts.replace(old.data() - m_texts.data(), old.size(), copy);
}

const GridCellStyle& CGridRow::Style(int column) const
{
    static const GridCellStyle PLAIN;
    return column < std::ssize(m_styles) ? m_styles[column] : PLAIN;
}

GridCellStyle& CGridRow::EditStyle(int column)
{
    if (column >= std::ssize(m_styles))
        m_styles.resize(column + 1);
    return m_styles[column];
}

void CGridRow::Clear(int column)
{
    SetText(column, {});
    if (column < std::ssize(m_styles))
        m_styles[column] = {};
}

CGridModel::CGridModel(QObject* parent, EditHandler onEdit) : QAbstractTableModel(parent), m_onEdit(std::move(onEdit))
{
}

CGridRow& CGridModel::Edit(int row)
{
    m_edited = true;
    ScheduleAnnounce();
    return m_rows[row];
}

void CGridModel::Append(CGridRow row)
{
    m_rows.push_back(std::move(row));
    ScheduleAnnounce();
}

void CGridModel::Resize(int size)
{
    const bool viewLosesRows = size < m_announced;
    if (viewLosesRows)
        beginRemoveRows({}, size, m_announced - 1);
    m_rows.resize(size);
    if (size == 0)
        m_rows.shrink_to_fit();
    if (viewLosesRows)
    {
        m_announced = size;
        endRemoveRows();
    }
    ScheduleAnnounce();
}

void CGridModel::Remove(int row)
{
    Announce();
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    --m_announced;
    endRemoveRows();
}

void CGridModel::Sort(int column, bool ascending, Compare compare)
{
    struct Key
    {
        std::string text; // A copy: most are short, and then lie side by side.
        CGridRow* row;
    };
    // Each row's texts lie apart from the others', so they are fetched some rows ahead of their reading.
    constexpr std::size_t AHEAD = 8;
    std::vector<Key> keys;
    keys.reserve(m_rows.size());
    for (std::size_t row = 0; row < m_rows.size(); ++row)
    {
        if (row + AHEAD < m_rows.size())
            m_rows[row + AHEAD].Prefetch();
        keys.push_back({std::string(m_rows[row].Text(column)), &m_rows[row]});
    }
    std::ranges::stable_sort(keys, [=](const Key& left, const Key& right) {
        return (ascending ? compare(left.text, right.text) : compare(right.text, left.text)) < 0;
    });

    std::vector<CGridRow> sorted;
    sorted.reserve(keys.size());
    for (std::size_t at = 0; at < keys.size(); ++at)
    {
        if (at + AHEAD < keys.size())
            __builtin_prefetch(keys[at + AHEAD].row);
        sorted.push_back(std::move(*keys[at].row));
    }
    m_rows = std::move(sorted);
    m_edited = true;
    Announce();
}

void CGridModel::ScheduleAnnounce()
{
    if (std::exchange(m_scheduled, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_scheduled = false;
            Announce();
        },
        Qt::QueuedConnection);
}

void CGridModel::Announce()
{
    if (std::exchange(m_edited, false) && m_announced > 0 && !m_titles.isEmpty())
        emit dataChanged(index(0, 0), index(m_announced - 1, columnCount() - 1));
    if (m_announced < Size())
    {
        beginInsertRows({}, m_announced, Size() - 1);
        m_announced = Size();
        endInsertRows();
    }
}

void CGridModel::SetColumnCount(int count)
{
    if (count == columnCount())
        return;
    beginResetModel();
    for (CGridRow& row : m_rows)
        for (int column = count; column < columnCount(); ++column)
            row.Clear(column);
    m_titles.resize(count);
    endResetModel();
}

void CGridModel::SetTitle(int column, const QString& title)
{
    m_titles[column] = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void CGridModel::SetTitleImage(int column, int image)
{
    m_titleImages[column] = image;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int CGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_announced;
}

int CGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_titles.size());
}

QVariant CGridModel::data(const QModelIndex& index, int role) const
{
    const CGridRow& row = m_rows[index.row()];
    const GridCellStyle& style = row.Style(index.column());
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return ToQString(row.Text(index.column()));
    if (role == Qt::TextAlignmentRole)
        return headerData(index.column(), Qt::Horizontal, role);
    if (role == Qt::BackgroundRole && style.background.isValid())
        return style.background;
    if (role == Qt::ForegroundRole && style.foreground.isValid())
        return style.foreground;
    if (role == Qt::DecorationRole && style.image >= 0 && style.image < std::ssize(m_images))
        return m_images[style.image];
    return {};
}

QVariant CGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (const int image = TitleImage(section); role == Qt::DecorationRole && image >= 0 && image < std::ssize(m_images))
        return m_images[image];
    if (role == Qt::TextAlignmentRole && m_centredColumns.contains(section))
        return int{Qt::AlignCenter};
    return role == Qt::DisplayRole ? m_titles.value(section) : QVariant();
}

Qt::ItemFlags CGridModel::flags(const QModelIndex& index) const
{
    const bool editable = index.isValid() && !m_rows[index.row()].Style(index.column()).readOnly;
    return QAbstractTableModel::flags(index) | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

bool CGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !flags(index).testFlag(Qt::ItemIsEditable))
        return false;
    m_onEdit(index.row(), index.column(), value.toString());
    return true;
}
