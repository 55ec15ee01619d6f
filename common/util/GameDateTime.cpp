#include "common/util/GameDateTime.h"

#include "common/text/Format.h"
#include "common/util/Platform.h"

#include <sqltypes.h>

#include <algorithm>
#include <array>
#include <tuple>

namespace
{

constexpr int LAST_YEAR = 2037;

int DaylightSavingFlag()
{
    static const int flag = platform::LocalTime(std::time(nullptr)).tm_isdst;
    return flag;
}

} // namespace

GameDateTime::GameDateTime(int year, int month, int day, int hour, int minute, int second)
    : Year(static_cast<std::uint16_t>(year)), Month(static_cast<std::uint8_t>(month)),
      Day(static_cast<std::uint8_t>(day)), Hour(static_cast<std::uint8_t>(hour)),
      Minute(static_cast<std::uint8_t>(minute)), Second(static_cast<std::uint8_t>(second))
{
}

GameDateTime GameDateTime::Now()
{
    GameDateTime now;
    now.SetCurrentDateTime();
    return now;
}

void GameDateTime::SetCurrentDateTime(bool clearSeconds)
{
    InitDaylightSavingFlag();
    SetFromTM(platform::LocalTime(std::time(nullptr)));
    if (clearSeconds)
        Second = 0;
}

void GameDateTime::SetDateTime(std::string_view text)
{
    constexpr std::string_view delimiters = "-.: \t";
    text = text.substr(0, 29);

    std::array<int, 6> fields{};
    for (int& field : fields)
    {
        text.remove_prefix(std::min(text.find_first_not_of(delimiters), text.size()));
        const std::string_view piece = text.substr(0, text.find_first_of(delimiters));
        field = static_cast<int>(LeadingInteger(piece));
        text.remove_prefix(piece.size());
    }
    *this = std::make_from_tuple<GameDateTime>(fields);
}

void GameDateTime::SetFromTM(const std::tm& time)
{
    *this = {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

void GameDateTime::SetFromSQLTimestamp(const TIMESTAMP_STRUCT& timestamp)
{
    *this = {timestamp.year, timestamp.month, timestamp.day, timestamp.hour, timestamp.minute, timestamp.second};
}

std::time_t GameDateTime::ConvertToTM(std::tm& time) const
{
    time = {};
    time.tm_year = std::min<int>(Year, LAST_YEAR) - 1900;
    time.tm_mon = Month - 1;
    time.tm_mday = Day;
    time.tm_hour = Hour;
    time.tm_min = Minute;
    time.tm_sec = Second;
    time.tm_isdst = DaylightSavingFlag();
    return std::mktime(&time);
}

std::time_t GameDateTime::GetTimeInSeconds() const
{
    std::tm time;
    return ConvertToTM(time);
}

std::time_t GameDateTime::GetTimeDiffInSeconds(const GameDateTime& other) const
{
    return GetTimeInSeconds() - other.GetTimeInSeconds();
}

void GameDateTime::AddDateTime(int years, int months, int days, int hours, int minutes, int seconds)
{
    std::tm time;
    ConvertToTM(time);
    const auto add = [](int& field, int amount) { return !__builtin_add_overflow(field, amount, &field); };
    const bool added = add(time.tm_year, years) && add(time.tm_mon, months) && add(time.tm_mday, days) &&
                       add(time.tm_hour, hours) && add(time.tm_min, minutes) && add(time.tm_sec, seconds);

    // The game counts seconds in 32 bits from 1970, and has no time outside that span.
    const std::time_t sum = added ? std::mktime(&time) : -1;
    if (sum < 0 || sum > INT32_MAX)
        *this = {LAST_YEAR, 12, 31, 23, 59, 59};
    else
        SetFromTM(time);
}

std::string GameDateTime::GetDateTimeString() const
{
    return std::string(GetDateTimeText());
}

ShortText GameDateTime::GetDateTimeText() const
{
    // By hand, not formatted: a search can ask for it a hundred thousand times, and formatting was a sixth of its time.
    ShortText text;
    if (Year > 9999 || std::max({Month, Day, Hour, Minute, Second}) > 99)
    {
        text.AppendNumber(Year, 4); // Even the widest fields take 25 bytes.
        for (const auto& [separator, field] :
             {std::pair{'-', Month}, {'-', Day}, {' ', Hour}, {':', Minute}, {':', Second}})
        {
            text.Append(separator);
            text.AppendNumber(field, 2);
        }
        return text;
    }
    const auto put = [&text](int twoDigits) {
        text.Append(static_cast<char>('0' + twoDigits / 10));
        text.Append(static_cast<char>('0' + twoDigits % 10));
    };
    put(Year / 100);
    put(Year % 100);
    for (const auto& [separator, field] :
         {std::pair{'-', Month}, {'-', Day}, {' ', Hour}, {':', Minute}, {':', Second}})
    {
        text.Append(separator);
        put(field);
    }
    return text;
}

std::string GameDateTime::GetSQLDateTimeString() const
{
    return Format("%04d%02d%02d %02d:%02d:%02d.000", Year, Month, Day, Hour, Minute, Second);
}

std::string GameDateTime::GetTimeString() const
{
    return Format("%02d:%02d:%02d", Hour, Minute, Second);
}

std::strong_ordering GameDateTime::operator<=>(const GameDateTime& other) const
{
    return std::tie(Year, Month, Day, Hour, Minute, Second) <=>
           std::tie(other.Year, other.Month, other.Day, other.Hour, other.Minute, other.Second);
}

GameDateTime WithoutSeconds(GameDateTime time)
{
    time.Second = 0;
    return time;
}

void InitDaylightSavingFlag()
{
    DaylightSavingFlag();
}

std::string GetCurrentDateTimeString()
{
    return GameDateTime::Now().GetDateTimeString();
}

std::string GetTimeSpanString(std::int64_t seconds)
{
    return Format("%ddyas %dhour(s) %dminute(s) %dsecond(s)", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60,
                  seconds % 60);
}
