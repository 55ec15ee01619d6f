#pragma once

#include "logs/query/LogQuery.h"

/// What happens to the items of characters.
GameLog ItemLog();
