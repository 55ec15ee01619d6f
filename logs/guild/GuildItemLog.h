#pragma once

#include "logs/query/LogQuery.h"

/// What goes into guild storage, and comes out of it.
GameLog GuildItemLog();
