#pragma once

#include "logs/money/GraphScale.h"

#include <QWidget>

#include <optional>
#include <vector>

/// The running total of one currency, as a line.
class CMoneyGraph : public QWidget
{
public:
    CMoneyGraph();

    void Show(std::vector<std::int64_t> values, const QColor& colour);
    /// Leaves the empty frame.
    void Clear();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint() / 2; }

private:
    void paintEvent(QPaintEvent* event) override;
    void PaintSeries(QPainter& painter) const;
    void PaintRowLines(QPainter& painter) const;
    void PaintLevels(QPainter& painter) const;
    void PaintLabel(QPainter& painter, double x, double y, std::int64_t number) const;
    QPoint OnWidget(double x, double y) const;

    std::vector<std::int64_t> m_values;
    std::optional<CGraphScale> m_scale;
    QColor m_colour;
};
