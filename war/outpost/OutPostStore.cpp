/*
 * Reads the outposts and stores one of them through stored procedures.
 */
#include "war/outpost/OutPostStore.h"

DbRows<OutPostInfoRecord> LoadOutPosts(CODBCStatement& db)
{
    return db.Call("{call dbo.vorn_LoadOutPostInfo}")
        .Rows<OutPostInfoRecord>([](CDbColumns& bind, OutPostInfoRecord& row) {
            // Columns are bound by position, so this order must match the procedure's result.
            bind(row.OutPostMapIndex, row.CityMapIndex, row.GetTime, row.NextWarTime, row.NextWarTimeFlag,
                 row.Influence, row.GuildUID, row.GuildName);
        });
}

bool StoreOutPost(CODBCStatement& db, const OutPostInfoRecord& outpost)
{
    // Parameters go by position too. Influence, guild and city map appear twice on purpose, and
    // GetTime is not sent.
    return db
        .Call("{call dbo.vorn_PROCEDURE_080827_0269(?,?,?,?,?,?,?,?,?)}", TimeAsText(outpost.NextWarTime),
              outpost.NextWarTimeFlag, outpost.Influence, outpost.GuildUID, outpost.OutPostMapIndex,
              outpost.CityMapIndex, outpost.Influence, outpost.GuildUID, outpost.CityMapIndex)
        .Succeeded();
}
