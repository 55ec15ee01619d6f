#pragma once

#include "logs/power/CombatPower.h"
#include "shell/widgets/DialogBase.h"

/// The days from which one day's averages are taken.
class CCombatPowerDetail : public CDialogBase
{
public:
    CCombatPowerDetail(const BestDays& best, QWidget* owner);
};
