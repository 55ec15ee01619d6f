#pragma once

#include <array>

// What several of the war's windows say.

/// The game numbers the days of the week from Sunday.
inline constexpr std::array WEEKDAY_NAMES{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

inline constexpr const char* RESTART_REMINDER = "If you want to update, you must restart FieldServer";
inline constexpr const char* NO_PERMISSION = "You don't have permission for this action !!";
inline constexpr const char* NOT_LOADED = "The data could not be loaded. Nothing is saved !!";
