/*
 * Wraps the stored procedures for the influence rates; each function works on the caller's
 * statement and reports failure through its result.
 */
#include "war/rate/RateStore.h"

DbRows<SINFLUENCE_RATE> LoadInfluenceRates(CODBCStatement& db)
{
    constexpr std::int32_t REARRANGE_PERIOD = -30;
    // If the recount fails, the rates are not read at all, so old counts are not shown as new
    // ones.
    if (!db.Call("{call dbo.vorn_Rearrange_InfluenceRate(?)}", REARRANGE_PERIOD).Succeeded())
        return {};
    return db.Call("{call dbo.vorn_Load_InfluenceRate}")
        .Rows<SINFLUENCE_RATE>([](CDbColumns& bind, SINFLUENCE_RATE& row) {
            bind(row.MinLevel, row.MaxLevel, row.Proportion, row.UpdateDate, row.NormalUsers, row.CRUUsers,
                 row.OSNUsers);
        });
}

bool StoreProportion(CODBCStatement& db, const SINFLUENCE_RATE& rate)
{
    return db.Call("{call dbo.vorn_Update_AllowablePercent(?,?,?)}", rate.MinLevel, rate.MaxLevel, rate.Proportion)
        .Succeeded();
}

bool DeleteAllLevelsRate(CODBCStatement& db)
{
    // Levels 0 and 0 are the pair that IsForAllLevels tests for.
    return db.Call("{call dbo.vorn_Delete_InfluenceRate(?,?)}", std::uint8_t{0}, std::uint8_t{0}).Succeeded();
}
