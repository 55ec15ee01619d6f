/*
 * Builds the SQL that finds logins and logouts, and converts the address and date texts that its
 * page works with. The page turns typed text into an IpAddress with ParseAddress, Query compares
 * it with the stored bytes as dotted text, and AddressText writes that same form for both the
 * query and the grid. WeekAround turns a date cell back into a search period.
 */
#include "logs/connection/ConnectionLog.h"

#include "common/text/GameTexts.h"

#include <QDate>

namespace
{

constexpr LogTables TABLES{"vorn2_db_account.dbo.vorn_log_connection",
                           FormatText("vorn2_db_account.dbo.vorn_backup_log_connection")};

// SUBSTRING counts from 1, so the four parts of an address are positions 1 to 4. A byte is at most
// 255, which takes three digits.
CSqlText AddressByte(int position)
{
    return AsText(Sql("CONVERT(int, SUBSTRING(l.IPAddress, %s, 1))", position), 3);
}

// The order of the selected columns is the order in which the page's Bind reads them, so change
// both together.
CSqlText Query(const LogConditions& conditions, const LogKind& kind, FormatText table)
{
    CSqlConditions where = OfKind(kind);
    where.AddEquals("l.accountname", conditions.account);
    if (conditions.period)
        AddPeriod(where, WholeDays(conditions.period->start, conditions.period->end), 999);
    // AddressText gives digits and dots only, none of them a LIKE wildcard, so the whole address
    // has to match. A part left out by the user is searched as 0, not as any number.
    if (conditions.address)
        where.Add(Sql("%s LIKE %s",
                      Concat(AddressByte(1), ".", AddressByte(2), ".", AddressByte(3), ".", AddressByte(4)),
                      AddressText(*conditions.address)));
    return Sql("%s l.accountname, l.Time, i.LogStringKO, l.IPAddress, l.ServerName "
               "FROM vorn_log_type_info i, %s l WITH (NOLOCK) WHERE%s ORDER BY l.time DESC",
               Select(conditions.maxCount), table, where.Text());
}

} // namespace

GameLog ConnectionLog()
{
    return {{{"Login", T1_FL_LOG_LOGIN, LogKind::On, TABLES}, {"Logout", T1_FL_LOG_LOGOUT, LogKind::On, TABLES}},
            Query};
}

std::string AddressText(const IpAddress& address)
{
    return Format("%d.%d.%d.%d", address[0], address[1], address[2], address[3]);
}

std::optional<IpAddress> ParseAddress(std::string_view text)
{
    IpAddress address{};
    for (std::uint8_t& byte : address)
    {
        const std::size_t dot = text.find('.');
        const std::string_view digits = Trim(text.substr(0, dot));
        const std::optional<std::uint8_t> number = digits.empty() ? std::uint8_t{0} : ParseNumber<std::uint8_t>(digits);
        if (!number)
            return std::nullopt;
        byte = *number;
        if (dot == std::string_view::npos)
            return address;
        text.remove_prefix(dot + 1);
    }
    // Reached when a dot still follows the fourth number, as in "1.2.3.4.5" or "1.2.3.4.".
    return std::nullopt;
}

std::optional<Period> WeekAround(std::string_view dateCell)
{
    // 20080827 splits into 2008, 8 and 27. A cell that is no number becomes 0, whose month and day
    // 0 fail the date check below.
    const int digits = ParseNumber<int>(dateCell.substr(0, 8)).value_or(0);
    const GameDateTime day(digits / 10000, digits / 100 % 100, digits % 100);
    if (digits < 0 || !QDate::isValid(day.Year, day.Month, day.Day))
        return std::nullopt;
    return Period{AddSeconds(day, -ONE_WEEK), AddSeconds(day, ONE_WEEK)};
}
