/*
 * Declares the database access for monthly armor: three queries that give events, armor items and
 * option items as rows, and two writes whose success the caller must check.
 */
#pragma once

#include "common/db/ODBCStatement.h"
#include "events/armor/MonthlyArmorRules.h"

DbRows<SMONTHLY_ARMOR_EVENT> DBQueryGetMonthlyEventInfo(CODBCStatement& db);
DbRows<SMONTHLY_ARMOR_ITEM> DBQueryGetMonthlyArmorInfo(CODBCStatement& db);
DbRows<SMONTHLY_OPTION_ITEM> DBQueryGetMonthlyOptionInfo(CODBCStatement& db);

/// An event that has a number replaces the stored one.
[[nodiscard]] bool DBQueryInsertMonthlyEvent(CODBCStatement& db, const SMONTHLY_ARMOR_EVENT& event);
[[nodiscard]] bool DBQueryDeleteMonthlyEvent(CODBCStatement& db, std::int32_t eventNum);
