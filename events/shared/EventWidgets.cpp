#include "events/shared/EventWidgets.h"

#include <QScrollBar>

void InitFixedGrid(CDVGridCtrl& grid, const std::vector<const char*>& titles)
{
    grid.InitGrid(titles);
    grid.SetEditable(false);
    grid.SetHeaderSort(false);
}

void MakeDisplayOnly(QWidget* field)
{
    QPalette colours = field->palette();
    colours.setColor(QPalette::Disabled, QPalette::Text, colours.color(QPalette::Active, QPalette::Text));
    field->setPalette(colours);
    field->setEnabled(false);
}

void RefillInPlace(CGridCtrl& grid, const std::function<void()>& refill)
{
    const int position = grid.verticalScrollBar()->value();
    refill();
    grid.ResetScrollBars();
    grid.verticalScrollBar()->setValue(position);
}

std::optional<std::int64_t> KeyOfRow(const CGridCtrl& grid, int row)
{
    return row >= 1 && row < grid.GetRowCount() ? std::optional(grid.GetRowData(row)) : std::nullopt;
}

PeriodFields::PeriodFields(const QString& name, CDateTimeField::Pickers pickers)
    : start(new CDateTimeField(name + "Start", pickers)), end(new CDateTimeField(name + "End", pickers))
{
}

void PeriodFields::SetValues(const GameDateTime& startTime, const GameDateTime& endTime) const
{
    start->SetValue(startTime);
    end->SetValue(endTime);
}
