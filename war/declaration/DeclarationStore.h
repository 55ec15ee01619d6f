#pragma once

#include "common/db/ODBCStatement.h"
#include "war/declaration/Declarations.h"

DbRows<SDECLARATION_OF_WAR> LoadDeclarations(CODBCStatement& db);
DbRow<SDECLARATION_OF_WAR_FORBID_TIME> LoadForbidTime(CODBCStatement& db);

[[nodiscard]] bool StoreStepStart(CODBCStatement& db, std::uint8_t step, const GameDateTime& start);
[[nodiscard]] bool StoreSelectCount(CODBCStatement& db, std::uint8_t influence, std::uint8_t step, std::uint8_t count);
[[nodiscard]] bool StoreMothershipWarStart(CODBCStatement& db, std::uint8_t influence, std::uint8_t step,
                                           const GameDateTime& start);
[[nodiscard]] bool StoreForbidTime(CODBCStatement& db, const SDECLARATION_OF_WAR_FORBID_TIME& forbid);
