#pragma once

#include "shell/context/ToolContext.h"
#include "shell/widgets/Prompt.h"

// What several of the war's windows say.

inline constexpr const char* RESTART_REMINDER = "If you want to update, you must restart FieldServer";
inline constexpr const char* NOT_LOADED = "The data could not be loaded. Nothing is saved !!";

/// Refuses, over the window, unless the operator is an Administrator.
[[nodiscard]] inline bool CheckPermission(QWidget* window, const IToolContext& context)
{
    return context.IsAdministrator() || Refuse(window, "You don't have permission for this action !!");
}
