#include "war/declaration/DeclarationStore.h"

DbRows<SDECLARATION_OF_WAR> LoadDeclarations(CODBCStatement& db)
{
    return db.Call("{call dbo.vorn_Load_DeclarationOfWarInfo}")
        .Rows<SDECLARATION_OF_WAR>([](CDbColumns& bind, SDECLARATION_OF_WAR& row) {
            bind(row.Influence, row.WarStep, row.NCP, row.MothershipNum, row.MothershipMap, row.StepStart, row.StepEnd,
                 row.MothershipWarStart, row.MothershipWarEnd, row.SelectCount, row.GiveUp, row.Result);
        });
}

DbRow<SDECLARATION_OF_WAR_FORBID_TIME> LoadForbidTime(CODBCStatement& db)
{
    return db.Call("{call dbo.vorn_Load_DeclarationOfWarForbidTimeInfo}")
        .Row<SDECLARATION_OF_WAR_FORBID_TIME>([](CDbColumns& bind, SDECLARATION_OF_WAR_FORBID_TIME& row) {
            bind(row.DayOfWeek, row.ForbidStart, row.ForbidEnd);
        });
}

bool StoreStepStart(CODBCStatement& db, std::uint8_t step, const GameDateTime& start)
{
    return db.Call("{call dbo.vorn_UpdateStepDeclarationOfWarByAdminTool(?,?)}", step, TimeAsText(start)).Succeeded();
}

bool StoreSelectCount(CODBCStatement& db, std::uint8_t influence, std::uint8_t step, std::uint8_t count)
{
    return db.Call("{call dbo.vorn_UpdateSelectCountDeclarationOfWarByAdminTool(?,?,?)}", influence, step, count)
        .Succeeded();
}

bool StoreMothershipWarStart(CODBCStatement& db, std::uint8_t influence, std::uint8_t step, const GameDateTime& start)
{
    return db
        .Call("{call dbo.vorn_UpdateMSWarStartDeclarationOfWarByAdminTool(?,?,?)}", influence, step, TimeAsText(start))
        .Succeeded();
}

bool StoreForbidTime(CODBCStatement& db, const SDECLARATION_OF_WAR_FORBID_TIME& forbid)
{
    return db
        .Call("{call dbo.vorn_UpdateForbidTimeDeclarationOfWarByAdminTool(?,?,?)}",
              static_cast<std::uint8_t>(forbid.DayOfWeek), TimeAsTextOrNull(forbid.ForbidStart),
              TimeAsTextOrNull(forbid.ForbidEnd))
        .Succeeded();
}
