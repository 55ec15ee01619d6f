/*
 * Reads and writes an account's premium through stored procedures. Times are written as text, and
 * the item written is the same constant in both insert and update.
 */
#include "accounts/premium/PremiumStore.h"

namespace
{

constexpr std::int32_t NORMAL_PREMIUM_ITEM_NUM = 7001120;

} // namespace

std::optional<SPREMIUM_INFO> LoadPremium(CODBCStatement& db, std::uint32_t accountNumber)
{
    // Read as 64 bits and narrowed below, since the field in the struct has 32.
    std::int64_t number = 0;
    const auto loaded = db.Call("{call dbo.vorn_PROCEDURE_080827_0014(?)}", accountNumber)
                            .Row<SPREMIUM_INFO>([&number](CDbColumns& bind, SPREMIUM_INFO& row) {
                                bind(number, row.ItemNum, row.CreatedTime, row.UpdatedTime, row.ExpireTime);
                            });
    if (!loaded)
        return std::nullopt;
    // A call that worked but gave no row becomes an empty premium with number 0, which callers can
    // tell from the nullopt of a failed call.
    SPREMIUM_INFO premium = loaded.row.value_or(SPREMIUM_INFO{});
    premium.UniqueNumber = static_cast<std::uint32_t>(number);
    return premium;
}

bool InsertPremium(CODBCStatement& db, std::uint32_t accountNumber, const GameDateTime& now, const GameDateTime& expire)
{
    // A new premium gets the same moment as its created and updated times.
    return db
        .Call("{call dbo.vorn_PROCEDURE_080827_0015(?,?,?,?,?)}", accountNumber, NORMAL_PREMIUM_ITEM_NUM,
              TimeAsText(now), TimeAsText(now), TimeAsText(expire))
        .Succeeded();
}

bool UpdatePremium(CODBCStatement& db, std::uint32_t accountNumber, const GameDateTime& now, const GameDateTime& expire)
{
    // Here the account number is the last parameter, not the first.
    return db
        .Call("{call dbo.vorn_PROCEDURE_080827_0260(?,?,?,?)}", NORMAL_PREMIUM_ITEM_NUM, TimeAsText(now),
              TimeAsText(expire), accountNumber)
        .Succeeded();
}

bool DeletePremium(CODBCStatement& db, std::uint32_t accountNumber)
{
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0259(?)}", accountNumber).Succeeded();
}
