#pragma once

#include "sandbox/database/Sqlite.h"

namespace sandbox
{

/// Adds the functions that sandbox/sql/README.md lists. `number` tells the databases of one kind apart, from 1.
void DefineFunctions(Sqlite& db, int number);

} // namespace sandbox
