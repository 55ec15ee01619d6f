#include "logs/money/MoneyGraph.h"

#include <QPainter>

namespace
{

using Scale = CGraphScale;

constexpr QColor GREY(192, 192, 192);
constexpr int LABEL_OFFSET = 3;

} // namespace

CMoneyGraph::CMoneyGraph()
{
    setObjectName("moneyGraph");
}

void CMoneyGraph::Show(std::vector<std::int64_t> values, const QColor& colour)
{
    m_values = std::move(values);
    m_scale.emplace(m_values);
    m_colour = colour;
    update();
}

void CMoneyGraph::Clear()
{
    m_values.clear();
    m_scale.reset();
    update();
}

QSize CMoneyGraph::sizeHint() const
{
    return QSizeF(Scale::SHEET_WIDTH, Scale::SHEET_HEIGHT).toSize();
}

QPoint CMoneyGraph::OnWidget(double x, double y) const
{
    return QPointF(x * width() / Scale::SHEET_WIDTH, y * height() / Scale::SHEET_HEIGHT).toPoint();
}

void CMoneyGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!m_scale)
        return;

    painter.drawLine(OnWidget(Scale::LEFT, m_scale->Y(0)), OnWidget(Scale::RIGHT, m_scale->Y(0)));
    PaintSeries(painter);
    PaintRowLines(painter);
    PaintLevels(painter);
}

void CMoneyGraph::PaintSeries(QPainter& painter) const
{
    // The rows that share a column of pixels make one upright stroke, so the work is bounded by the width.
    QList<QLine> strokes;
    QPoint last = OnWidget(Scale::LEFT, m_scale->Y(0));
    QLine upright(last, last);
    for (std::size_t row = 0; row < m_values.size(); ++row)
    {
        const QPoint point = OnWidget(m_scale->X(row + 1), m_scale->Y(m_values[row]));
        if (point.x() == last.x())
            upright.setLine(point.x(), std::min(upright.y1(), point.y()), point.x(), std::max(upright.y2(), point.y()));
        else
            strokes << std::exchange(upright, QLine(point, point)) << QLine(last, point);
        last = point;
    }
    if (!m_values.empty())
        strokes << upright;
    painter.setPen(QPen(m_colour, 2));
    painter.drawLines(strokes);
}

void CMoneyGraph::PaintRowLines(QPainter& painter) const
{
    for (std::size_t count = 0; count <= m_values.size(); count += m_scale->RowsPerLine())
    {
        const double x = m_scale->X(count);
        painter.setPen(QPen(GREY, 1, Qt::DotLine));
        painter.drawLine(OnWidget(x, Scale::TOP), OnWidget(x, Scale::BOTTOM));
        PaintLabel(painter, x, m_scale->Y(0), static_cast<std::int64_t>(count));
    }
}

void CMoneyGraph::PaintLevels(QPainter& painter) const
{
    const auto paintLevel = [&](const QPen& pen, double y, std::int64_t value) {
        painter.setPen(pen);
        painter.drawLine(OnWidget(Scale::LEFT, y), OnWidget(Scale::RIGHT, y));
        PaintLabel(painter, Scale::LEFT, y, value);
    };
    paintLevel(QPen(Qt::black), Scale::TOP, m_scale->Max());
    paintLevel(QPen(Qt::black), Scale::BOTTOM, m_scale->Min());
    for (int line = 1; line <= Scale::LEVEL_COUNT; ++line)
        paintLevel(QPen(GREY, 1, Qt::DashLine), Scale::TOP + line * Scale::LEVEL_DISTANCE, m_scale->Level(line));
}

void CMoneyGraph::PaintLabel(QPainter& painter, double x, double y, std::int64_t number) const
{
    // On white, so that of two labels that meet the later one can be read.
    const QString text = QString::number(number);
    QRect place(OnWidget(x, y) + QPoint(LABEL_OFFSET, LABEL_OFFSET), fontMetrics().size(Qt::TextSingleLine, text));
    place.moveRight(std::min(place.right(), width() - LABEL_OFFSET));
    painter.fillRect(place, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(place, text);
}
