#pragma once

#include "logs/money/GraphScale.h"

#include <QWidget>

#include <optional>
#include <vector>

/// The running total of one currency, as a line.
class CMoneyGraph : public QWidget
{
public:
    /// A number that the graph writes beside one of its lines, and where.
    struct NumberLabel
    {
        QString text;
        QRect place;
    };

    CMoneyGraph();

    void Show(std::vector<std::int64_t> values, const QColor& colour);
    /// Leaves the empty frame.
    void Clear();

    QSize sizeHint() const override;
    /// Low enough to be pressed, high enough that the numbers keep clear of the lines and of each other.
    QSize minimumSizeHint() const override;

    /// The lines across, on the widget: the top, the levels, the bottom and the zero line.
    std::vector<int> LinesAcross() const;
    /// The numbers of the rows, from the left, then of the top, the bottom and the levels from the top down: each whole
    /// within the frame and clear of the lines across and of the others, as near below or above its own line as that
    /// allows.
    std::vector<NumberLabel> Labels() const;

private:
    void paintEvent(QPaintEvent* event) override;
    void PaintSeries(QPainter& painter) const;
    void PaintRowLines(QPainter& painter) const;
    void PaintLevels(QPainter& painter) const;
    /// Where the sheet lies on the widget.
    struct Mapping
    {
        QSize size;
        double widthPerUnit;
        double top;
        double heightPerUnit;

        QPoint On(double x, double y) const
        {
            return QPointF(x * widthPerUnit, top + (y - CGraphScale::TOP) * heightPerUnit).toPoint();
        }
    };
    const Mapping& Mapped() const;
    QPoint OnWidget(double x, double y) const;
    /// The numbers' height and where the sheet lies are kept, since every point of the series is placed with them.
    void changeEvent(QEvent* event) override;
    int MeasureLabelHeight() const;
    /// Room that the numbers below the bottom line need, whatever the height.
    int BottomMargin() const;

    std::vector<std::int64_t> m_values;
    std::optional<CGraphScale> m_scale;
    QColor m_colour;
    int m_labelHeight;
    mutable std::optional<Mapping> m_mapping;
};
