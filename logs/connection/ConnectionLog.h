#pragma once

#include "logs/query/LogQuery.h"

/// Logins and logouts. Its periods are whole days.
GameLog ConnectionLog();

std::string AddressText(const IpAddress& address);
/// Up to four numbers with dots between them; one that is left out counts as 0.
std::optional<IpAddress> ParseAddress(std::string_view text);

/// A week's seconds each way from the midnight that begins the day of a cell like "20080827 15:30:00.000".
std::optional<Period> WeekAround(std::string_view dateCell);
