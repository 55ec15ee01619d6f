/*
 * Searches the trade center and the auctions through stored procedures and turns the rows found
 * into grid texts. Each search packs its choices into the procedure's arguments and collects rows
 * through FirstRows up to a limit. Both row types share their first columns and cells, so the
 * auction's versions call the common ones and add the colour code at the end. The Cells overloads
 * then word the codes that the searches bring back.
 */
#include "logs/market/MarketLog.h"

#include "common/db/ItemRules.h"
#include "common/text/GameTexts.h"

namespace
{

void BindTrade(CDbColumns& bind, STradeCenterLogRow& row)
{
    // A name that fills its column is shown whole: cut, it would read as another's.
    bind(row.index, row.status, Whole(row.characterName), row.characterNumber, row.time, row.influence, row.price,
         row.priceType, row.count, row.itemUniqueNumber, row.itemNumber, row.itemKind, row.itemName, row.prefix,
         row.suffix, row.enchantCount);
}

// The second call goes on where BindTrade stopped, so the colour code must be the column right
// after the enchant count.
void BindAuction(CDbColumns& bind, SReturnAuctionLogRow& row)
{
    BindTrade(bind, row);
    bind(row.colourCode);
}

// Stops reading as soon as the limit is reached: with a limit of 2, the second row is kept and
// ends the loop. Rows read before a failure are returned along with the failed result, so the
// caller must look at both.
template <class Record>
DbRows<Record> FirstRows(CDbCall call, void (*binder)(CDbColumns&, Record&), int limit)
{
    std::vector<Record> rows;
    const DbResult result = std::move(call).ForEachWhile<Record>(binder, [&](const Record& row) {
        rows.push_back(row);
        return std::ssize(rows) < limit;
    });
    return {result, std::move(rows)};
}

// 0 tells the procedure that the choice is off.
std::uint8_t CodeIf(bool on, std::uint8_t code = 1)
{
    return on ? code : 0;
}

// Fills four placeholders in a row, in this order, for both procedures that take a filter.
auto Arguments(const MarketFilter& filter)
{
    return std::tuple(VarChar<21>(filter.characterName), filter.characterNumber, filter.itemUniqueNumber,
                      filter.itemNumber);
}

/// The statuses count from 1.
const char* StatusText(std::size_t status, std::initializer_list<const char*> texts)
{
    // With the four trade center texts, 2 gives "Buy", while 0 and 5 give "error!!". The pointer
    // returned outlives the list because the texts are literals.
    return status >= 1 && status <= texts.size() ? texts.begin()[status - 1] : "error!!";
}

const char* InfluenceText(std::uint8_t influence)
{
    switch (influence)
    {
    case INFLUENCE_NEUTRAL: return "NORMAL";
    case INFLUENCE_CARTHEN: return "CRU";
    case INFLUENCE_OSWYN: return "OSN";
    default: return "ERROR!!";
    }
}

// The status, influence and count are parameters because the two logs word them differently. A
// price of 500 reads "500(SPI)" for price type 0 and "500(WP)" for any other.
std::vector<std::string> SharedCells(const STradeCenterLogRow& row, const char* status, const char* influence,
                                     std::int32_t count)
{
    return {std::to_string(row.index),
            status,
            Format("%s(%d)", row.characterName, row.characterNumber),
            row.time.GetDateTimeString(),
            influence,
            Format("%d(%s)", row.price, row.priceType == 0 ? "SPI" : "WP"),
            std::to_string(count),
            Format("%d(%d)", row.itemUniqueNumber, row.itemNumber),
            row.itemName.String(),
            std::to_string(row.prefix),
            std::to_string(row.suffix),
            std::to_string(row.enchantCount)};
}

} // namespace

DbRows<STradeCenterLogRow> SearchTradeCenter(CODBCStatement& db, const TradeCenterSearch& search, int limit)
{
    // One bit for each currency: 1 for SPI, 2 for WP, 3 for both and 0 for neither.
    const std::uint8_t money = CodeIf(search.spi, 1) | CodeIf(search.wp, 2);
    // The codes for sell 1, buy 2, cancel 3 and get exchange 4 are the status numbers that Cells
    // words below. The dates are passed even when the first argument says not to use them.
    return FirstRows(db.Call("{call dbo.vorn_Market_Get_LogData(?,?,?,?,?, ?,?,?,?,?, ?,?,?)}", CodeIf(search.useDate),
                             search.period.start, search.period.end, search.influence, Arguments(search.filter),
                             CodeIf(search.buy, 2), CodeIf(search.sell, 1), CodeIf(search.cancel, 3),
                             CodeIf(search.getExchange, 4), money),
                     BindTrade, limit);
}

DbRows<SReturnAuctionLogRow> SearchAuctionItems(CODBCStatement& db, const AuctionSearch& search, int limit)
{
    return FirstRows(db.Call("{call dbo.vorn_DestroyAuction_Get_LogData_byItem(?,?,?,?)}", CodeIf(search.useDate),
                             search.slot.start, search.slot.end, search.status),
                     BindAuction, limit);
}

// Unlike the search by item, this one also narrows by influence and by the filter.
DbRows<SReturnAuctionLogRow> SearchAuctionBids(CODBCStatement& db, const AuctionSearch& search, std::uint8_t influence,
                                               const MarketFilter& filter, int limit)
{
    return FirstRows(db.Call("{call dbo.vorn_DestroyAuction_Get_LogData_byCondition(?,?,?,?,? ,?,?,?,?)}",
                             CodeIf(search.useDate), search.slot.start, search.slot.end, influence, search.status,
                             Arguments(filter)),
                     BindAuction, limit);
}

// A day has eight slots of three hours, 0 to 7. Slot 2 runs from 6:00:00 to 8:59:59, and slot 7
// ends at 23:59:59; the slot must stay in that range, as 8 would begin at hour 24.
Period GetAuctionSlotTime(const GameDateTime& day, int slot)
{
    return {{day.Year, day.Month, day.Day, 3 * slot}, {day.Year, day.Month, day.Day, 3 * slot + 2, 59, 59}};
}

std::vector<std::string> Cells(const STradeCenterLogRow& row)
{
    // Kinds that aren't countable show 1, whatever count their row holds.
    return SharedCells(row, StatusText(row.status, {"Sell", "Buy", "Cancel", "Get Exchange"}),
                       InfluenceText(row.influence), IsCountableKind(row.itemKind) ? row.count : 1);
}

std::vector<std::string> Cells(const SReturnAuctionLogRow& row)
{
    const char* status =
        StatusText(row.status, {"DestroyedItem", "Registered item", "Tender", "bidding", "Get Exchange", "Not Tender"});
    // Influence 0 shows as a blank here and is not looked up, and the count is always 1.
    std::vector<std::string> cells =
        SharedCells(row, status, row.influence == 0 ? " " : InfluenceText(row.influence), 1);
    // Comes as the thirteenth cell, after the twelve shared ones.
    cells.push_back(std::to_string(row.colourCode));
    return cells;
}
