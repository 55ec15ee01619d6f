#pragma once

#include "common/text/ShortText.h"

#include <compare>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

struct tagTIMESTAMP_STRUCT;

/// A local calendar time, laid out as the admin messages carry it.
///
/// Conversions to seconds follow the game servers: they use the daylight-saving flag that held when the process
/// first asked for the time, and take years after 2037 as 2037.
struct GameDateTime
{
    std::uint16_t Year = 0;
    std::uint8_t Month = 0;
    std::uint8_t Day = 0;
    std::uint8_t Hour = 0;
    std::uint8_t Minute = 0;
    std::uint8_t Second = 0;
    std::uint8_t Padding = 0;

    GameDateTime() = default;
    GameDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static GameDateTime Now();

    void SetCurrentDateTime(bool clearSeconds = false);
    /// Takes the fields in order from a text like "2010-04-28 15:30:00"; those that it lacks are 0.
    void SetDateTime(std::string_view text);
    void SetFromTM(const std::tm& time);
    void SetFromSQLTimestamp(const tagTIMESTAMP_STRUCT& timestamp);

    std::time_t ConvertToTM(std::tm& time) const;
    std::time_t GetTimeInSeconds() const;
    /// This minus the other.
    std::time_t GetTimeDiffInSeconds(const GameDateTime& other) const;
    void AddDateTime(int years, int months, int days, int hours = 0, int minutes = 0, int seconds = 0);

    /// "2010-04-28 15:30:00", for operators.
    std::string GetDateTimeString() const;
    /// The same without the heap.
    ShortText GetDateTimeText() const;
    /// "20100428 15:30:00.000", for stored procedures.
    std::string GetSQLDateTimeString() const;
    /// "15:30:00"
    std::string GetTimeString() const;

    std::strong_ordering operator<=>(const GameDateTime& other) const;
    bool operator==(const GameDateTime& other) const { return std::is_eq(*this <=> other); }
};
static_assert(sizeof(GameDateTime) == 8);

GameDateTime WithoutSeconds(GameDateTime time);

void InitDaylightSavingFlag();
std::string GetCurrentDateTimeString();
std::string GetTimeSpanString(std::int64_t seconds);
