#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// What a cell has besides its text. Few have any.
struct GridCellStyle
{
    QColor background;
    QColor foreground;
    int image = -1;
    bool readOnly = false;
    std::int64_t data = 0;
};

/// One row of a grid: its texts, in the game's code page, in one string with a zero byte after each.
class CGridRow
{
public:
    std::string_view Text(int column) const;
    /// Asks for the texts' memory to be brought near, ahead of a pass over many rows.
    void Prefetch() const;
    void SetText(int column, std::string_view text);
    /// Replaces all texts at once: `write` fills at most `size` bytes, which are zeros, and gives how many it used.
    template <class Writer>
    void SetTexts(std::size_t size, Writer&& write)
    {
        m_texts.assign(size, '\0');
        m_texts.resize(write(m_texts.data()));
    }

    const GridCellStyle& Style(int column) const;
    GridCellStyle& EditStyle(int column);
    void Clear(int column);

    std::int64_t data = 0;

private:
    std::string m_texts;
    std::vector<GridCellStyle> m_styles;
};

/// The rows below a grid's header, numbered from 0. The view hears of new rows in batches.
class CGridModel : public QAbstractTableModel
{
public:
    using Compare = int (*)(std::string_view left, std::string_view right);
    using EditHandler = std::function<void(int row, int column, const QString& text)>;

    CGridModel(QObject* parent, EditHandler onEdit);

    int Size() const { return static_cast<int>(m_rows.size()); }
    const CGridRow& At(int row) const { return m_rows[row]; }
    /// The view repaints the row.
    CGridRow& Edit(int row);

    void Append(CGridRow row);
    void Resize(int size);
    void Remove(int row);
    /// Keeps the order of equal rows.
    void Sort(int column, bool ascending, Compare compare);
    /// Tells the view now of the rows that it does not know yet.
    void Announce();

    void SetColumnCount(int count);
    void SetTitle(int column, const QString& title);
    void SetTitleImage(int column, int image);
    int TitleImage(int column) const { return m_titleImages.value(column, -1); }
    void CentreColumn(int column) { m_centredColumns.insert(column); }
    void SetImages(std::vector<QIcon> images) { m_images = std::move(images); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    void ScheduleAnnounce();

    EditHandler m_onEdit;
    std::vector<CGridRow> m_rows;
    QStringList m_titles;
    QMap<int, int> m_titleImages;
    std::vector<QIcon> m_images;
    std::set<int> m_centredColumns;
    int m_announced = 0;
    bool m_edited = false;
    bool m_scheduled = false;
};
