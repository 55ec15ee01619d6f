#pragma once

#include "logs/query/LogQuery.h"

/// Accounts that were blocked and unblocked. Its periods include both ends.
GameLog BlockAccountLog();
