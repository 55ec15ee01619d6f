#pragma once

#include "shell/context/ToolWindow.h"
#include "shell/widgets/DVGridCtrl.h"

/// Disables a field that is only there to be read, and keeps its text legible.
void MakeDisplayOnly(QWidget* field);

/// Calls the handler for a click, and for the space bar on the focused cell.
void WhenCellIsPressed(CGridCtrl* grid, const std::function<void(int row, int column)>& onPressed);

/// The data word of a row; nothing for the header, or the room below the rows.
std::optional<std::int64_t> KeyOfRow(const CGridCtrl& grid, int row);

/// The start and the end of a period, named "<name>Start" and "<name>End".
struct PeriodFields
{
    PeriodFields(const QString& name, CDateTimeField::Pickers pickers = CDateTimeField::DateAndTime);

    void SetValues(const GameDateTime& startTime, const GameDateTime& endTime) const;
    Row AsRow() const { return {start, "~", end, Stretch{}}; }

    CDateTimeField* start;
    CDateTimeField* end;
};
