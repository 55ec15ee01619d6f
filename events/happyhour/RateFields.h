#pragma once

#include "events/happyhour/HappyHourRules.h"
#include "shell/widgets/Fields.h"
#include "shell/widgets/Layout.h"

/// An edit box for each rate. They belong to the window in whose layout one of the two arrangements is put.
class CRateFields
{
public:
    CRateFields();

    /// One rate to a line, each with its meaning.
    Form ForEditing() const;
    /// Disabled, and several to a line.
    Form ForDisplay() const;

    void Show(const SHAPPY_HOUR_EVENT& event) const;
    void SetDefaults() const { Show({}); }
    /// Refuses what is not a finite number. The bounds are left to the checks.
    [[nodiscard]] bool Read(SHAPPY_HOUR_EVENT& event) const;

private:
    std::vector<std::pair<const HappyHourRate*, CNumberField<float>*>> m_fields;
};
