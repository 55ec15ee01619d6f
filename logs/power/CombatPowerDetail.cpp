/*
 * Shows two read-only grids side by side, one for each nation, with the days behind that nation's
 * average and the point by which they were ranked.
 */
#include "logs/power/CombatPowerDetail.h"

#include "shell/widgets/DVGridCtrl.h"

namespace
{

// The member pointer chooses the nation whose point fills the second column, so both grids share
// this code. Rows keep the order of `days`.
CDVGridCtrl* DayGrid(const QString& name, const char* title, const CombatPowerDays& days,
                     std::int32_t SCombatPowerDay::*point)
{
    auto* grid = new CDVGridCtrl(name);
    grid->InitGrid({"Date", title});
    grid->SetEditable(false);
    grid->SetSingleRowSelection(false);
    for (const SCombatPowerDay& day : days)
        grid->AppendRow({DateText(day), std::to_string(day.*point)});
    grid->AutoSizeAll();
    return grid;
}

} // namespace

CCombatPowerDetail::CCombatPowerDetail(const BestDays& best, QWidget* owner)
    : CDialogBase("InfluencePower Day Log Management", owner)
{
    Column{
        Row{DayGrid("cruGrid", "CRU Point", best.cru, &SCombatPowerDay::cruPoint),
            DayGrid("osnGrid", "OSN Point", best.osn, &SCombatPowerDay::osnPoint)},
        Buttons{CancelButton("End")},
    }
        .ApplyTo(this);
    resize(560, 440);
}
