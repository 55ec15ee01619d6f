/*
 * Small helpers for the event windows: read-only fields, one handler for both mouse and space bar,
 * the key of a grid row, and a pair of period fields.
 */
#include "events/shared/EventWidgets.h"

#include <QShortcut>

void MakeDisplayOnly(QWidget* field)
{
    KeepLegibleWhileDisabled(field);
    field->setEnabled(false);
}

void WhenCellIsPressed(CGridCtrl* grid, const std::function<void(int row, int column)>& onPressed)
{
    QObject::connect(grid, &CGridCtrl::Clicked, grid, onPressed);
    auto* space = new QShortcut(Qt::Key_Space, grid);
    // Only while the grid itself has the focus, so that other fields keep their space bar.
    space->setContext(Qt::WidgetShortcut);
    QObject::connect(space, &QShortcut::activated, grid, [grid, onPressed] {
        // Passed on unchecked: the handler has to cope with a cell outside the list.
        const CCellID cell = grid->GetFocusCell();
        onPressed(cell.row, cell.column);
    });
}

std::optional<std::int64_t> KeyOfRow(const CGridCtrl& grid, int row)
{
    // The row count includes the header: with a count of 4, rows 1 to 3 have keys.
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
