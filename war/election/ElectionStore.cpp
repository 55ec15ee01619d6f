#include "war/election/ElectionStore.h"

DbRow<SPOLL_DATE> LoadSchedule(CODBCStatement& db)
{
    return db.Call("{call dbo.vorn_LoadPollDate}").Row<SPOLL_DATE>([](CDbColumns& bind, SPOLL_DATE& row) {
        bind(row.ApplicationStart, row.ApplicationEnd, row.VoteStart, row.VoteEnd, row.Election);
    });
}

bool StoreSchedule(CODBCStatement& db, const SPOLL_DATE& schedule)
{
    return db
        .Call("{call dbo.vorn_UpdatePollDate(?,?,?,?,?)}", TimeAsTextOrNull(schedule.ApplicationStart),
              TimeAsTextOrNull(schedule.ApplicationEnd), TimeAsTextOrNull(schedule.VoteStart),
              TimeAsTextOrNull(schedule.VoteEnd), TimeAsTextOrNull(schedule.Election))
        .Succeeded();
}

DbRows<SLEADER_CANDIDATE> LoadCandidates(CODBCStatement& db)
{
    return db.Call("{call dbo.vorn_LoadLeaderCandidate}")
        .Rows<SLEADER_CANDIDATE>([](CDbColumns& bind, SLEADER_CANDIDATE& row) {
            // A name that fills its column is shown and saved whole: cut, it would read as another's.
            bind(row.CandidateNum, row.Column2, row.CharacterUID, Whole(row.CharacterName), row.Column5, row.Column6,
                 row.Influence, row.Hidden, row.VoteCount, row.Column10);
        });
}
