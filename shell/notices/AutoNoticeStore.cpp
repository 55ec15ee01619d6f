#include "shell/notices/AutoNoticeStore.h"

DbRows<SADMIN_NOTICE_INFO> LoadAutoNoticeInfo(CODBCStatement& db)
{
    return db.Call("{call dbo.vorn_Load_AdminAutoNoticeInfo}")
        .Rows<SADMIN_NOTICE_INFO>([](CDbColumns& bind, SADMIN_NOTICE_INFO& info) {
            bind(info.UseFlag, info.LoopTime, info.IntervalTime, Whole(info.Text));
        });
}

DbRows<SADMIN_NOTICE_STRING> LoadAutoNoticeStrings(CODBCStatement& db)
{
    auto notices = db.Call("{call dbo.vorn_Load_AdminAutoNoticeString}")
                       .Rows<SADMIN_NOTICE_STRING>([](CDbColumns& bind, SADMIN_NOTICE_STRING& notice) {
                           bind(notice.Index, Whole(notice.Text));
                       });
    std::ranges::stable_sort(notices.rows, {}, &SADMIN_NOTICE_STRING::Index);
    return notices;
}

bool StoreAutoNoticeInfo(CODBCStatement& db, const SADMIN_NOTICE_INFO& info)
{
    return db
        .Call("{call dbo.vorn_Update_AdminAutoNoticeInfo(?,?,?,?)}", info.UseFlag, info.LoopTime, info.IntervalTime,
              VarChar<20>(info.Text))
        .Succeeded();
}

bool StoreAutoNoticeStrings(CODBCStatement& db, const std::vector<SADMIN_NOTICE_STRING>& notices)
{
    return std::ranges::all_of(notices, [&](const SADMIN_NOTICE_STRING& notice) {
        const std::int32_t isFirst = &notice == &notices.front();
        return db
            .Call("{call dbo.vorn_Insert_AdminAutoNoticeString(?,?,?)}", isFirst, notice.Index,
                  VarChar<256>(notice.Text))
            .Succeeded();
    });
}
