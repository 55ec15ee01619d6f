#include "logs/money/MoneyGraph.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{

using Scale = CGraphScale;

constexpr QColor GREY(192, 192, 192);
constexpr int LABEL_OFFSET = 3;

} // namespace

CMoneyGraph::CMoneyGraph() : m_labelHeight(MeasureLabelHeight())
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

void CMoneyGraph::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
    {
        m_labelHeight = MeasureLabelHeight();
        m_mapping.reset();
    }
    QWidget::changeEvent(event);
}

const CMoneyGraph::Mapping& CMoneyGraph::Mapped() const
{
    // The sheet is stretched to the widget, but for the room below the bottom line, which the numbers there need.
    if (!m_mapping || m_mapping->size != size())
    {
        const double top = Scale::TOP * height() / Scale::SHEET_HEIGHT;
        m_mapping = Mapping{size(), width() / Scale::SHEET_WIDTH, top,
                            (height() - BottomMargin() - top) / (Scale::BOTTOM - Scale::TOP)};
    }
    return *m_mapping;
}

int CMoneyGraph::MeasureLabelHeight() const
{
    return fontMetrics().size(Qt::TextSingleLine, QStringLiteral("0")).height();
}

int CMoneyGraph::BottomMargin() const
{
    // A number below the line, a pixel to spare and the frame's.
    const double scaled = (Scale::SHEET_HEIGHT - Scale::BOTTOM) * height() / Scale::SHEET_HEIGHT;
    return std::max(static_cast<int>(scaled), LABEL_OFFSET + m_labelHeight + 2);
}

QSize CMoneyGraph::minimumSizeHint() const
{
    // Where the zero line runs between two levels, that room holds a number below each of the two, or one below a
    // level and one above it, and a pixel between them.
    const int label = LABEL_OFFSET + m_labelHeight;
    const double levels = std::ceil((2 * label + 2) * (Scale::BOTTOM - Scale::TOP) / Scale::LEVEL_DISTANCE);
    const int height = static_cast<int>(levels + std::ceil(Scale::TOP) + label + 2);
    return {sizeHint().width() / 2, std::max(height, sizeHint().height() / 2)};
}

QPoint CMoneyGraph::OnWidget(double x, double y) const
{
    return Mapped().On(x, y);
}

std::vector<int> CMoneyGraph::LinesAcross() const
{
    std::vector<int> lines;
    if (!m_scale)
        return lines;
    lines.push_back(OnWidget(0, Scale::TOP).y());
    for (int line = 1; line <= Scale::LEVEL_COUNT; ++line)
        lines.push_back(OnWidget(0, Scale::TOP + line * Scale::LEVEL_DISTANCE).y());
    lines.push_back(OnWidget(0, Scale::BOTTOM).y());
    lines.push_back(OnWidget(0, m_scale->Y(0)).y());
    return lines;
}

std::vector<CMoneyGraph::NumberLabel> CMoneyGraph::Labels() const
{
    std::vector<NumberLabel> labels;
    if (!m_scale)
        return labels;
    const std::vector<int> lines = LinesAcross();
    const QRect inside = rect().adjusted(1, 1, -2, -2); // Within the frame's pixels.
    const auto fits = [&](const QRect& place, const QString& text) {
        if (!inside.contains(place))
            return false;
        for (const int y : lines)
            if (y >= place.top() && y <= place.bottom())
                return false;
        // The same number in the same place, as the zero of the rows on the zero level, is one number.
        return std::ranges::none_of(labels, [&](const NumberLabel& other) {
            return other.place.intersects(place) && (other.place != place || other.text != text);
        });
    };
    const QFontMetrics metrics = fontMetrics();
    const auto place = [&](double x, double y, std::int64_t number) {
        const QString text = QString::number(number);
        const QPoint at = OnWidget(x, y);
        QRect box(0, 0, metrics.horizontalAdvance(text), m_labelHeight);
        box.moveLeft(
            std::max(inside.left(), std::min(at.x() + LABEL_OFFSET, inside.right() - LABEL_OFFSET - box.width() + 1)));
        // Below the line, else above it, else as near to either as there is room: within two numbers' height, so that
        // a number never strays to another line.
        for (int further = 0; further <= 2 * box.height(); ++further)
            for (const int top : {at.y() + LABEL_OFFSET + further, at.y() - LABEL_OFFSET - further - box.height() + 1})
            {
                box.moveTop(top);
                if (fits(box, text))
                    return labels.push_back({text, box});
            }
        // Only rows far too many for the width, whose numbers meet each other, or a graph below its least size have no
        // room: the number is then shown below its line, on white over what it meets, where the frame allows.
        box.moveTop(std::clamp(at.y() + LABEL_OFFSET, inside.top(), inside.bottom() - box.height() + 1));
        labels.push_back({text, box});
    };
    // The rows' numbers first: they all belong to the zero line, and keep beside it; the levels' numbers, at the left
    // alone, then make way for the first of them where they meet.
    for (std::size_t count = 0; count <= m_values.size(); count += m_scale->RowsPerLine())
        place(m_scale->X(count), m_scale->Y(0), static_cast<std::int64_t>(count));
    place(Scale::LEFT, Scale::TOP, m_scale->Max());
    place(Scale::LEFT, Scale::BOTTOM, m_scale->Min());
    for (int line = 1; line <= Scale::LEVEL_COUNT; ++line)
        place(Scale::LEFT, Scale::TOP + line * Scale::LEVEL_DISTANCE, m_scale->Level(line));
    return labels;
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
    for (const NumberLabel& label : Labels())
    {
        // On white, over the series.
        painter.fillRect(label.place, Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(label.place, label.text);
    }
}

void CMoneyGraph::PaintSeries(QPainter& painter) const
{
    // The rows that share a column of pixels make one upright stroke, so the work is bounded by the width.
    QList<QLine> strokes;
    const Mapping& mapped = Mapped();
    QPoint last = mapped.On(Scale::LEFT, m_scale->Y(0));
    QLine upright(last, last);
    for (std::size_t row = 0; row < m_values.size(); ++row)
    {
        const QPoint point = mapped.On(m_scale->X(row + 1), m_scale->Y(m_values[row]));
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
    painter.setPen(QPen(GREY, 1, Qt::DotLine));
    for (std::size_t count = 0; count <= m_values.size(); count += m_scale->RowsPerLine())
    {
        const double x = m_scale->X(count);
        painter.drawLine(OnWidget(x, Scale::TOP), OnWidget(x, Scale::BOTTOM));
    }
}

void CMoneyGraph::PaintLevels(QPainter& painter) const
{
    const auto paintLevel = [&](const QPen& pen, double y) {
        painter.setPen(pen);
        painter.drawLine(OnWidget(Scale::LEFT, y), OnWidget(Scale::RIGHT, y));
    };
    paintLevel(QPen(Qt::black), Scale::TOP);
    paintLevel(QPen(Qt::black), Scale::BOTTOM);
    for (int line = 1; line <= Scale::LEVEL_COUNT; ++line)
        paintLevel(QPen(GREY, 1, Qt::DashLine), Scale::TOP + line * Scale::LEVEL_DISTANCE);
}
