#include "sandbox/database/Functions.h"

#include "common/text/Format.h"
#include "common/text/LevelExperience.h"
#include "common/util/MD5.h"

#include <QDateTime>

#include <numeric>
#include <random>

namespace sandbox
{
namespace
{

using Arguments = std::span<const Value>;

std::int64_t Integer(const Value& value)
{
    const Value number = SqlType{SqlType::BigInt}.Convert(value);
    return std::holds_alternative<Null>(number) ? 0 : std::get<std::int64_t>(number);
}

std::string SecondsAgo(std::int64_t seconds)
{
    return QDateTime::currentDateTime().addSecs(-seconds).toString("yyyy-MM-dd HH:mm:ss").toStdString();
}

Value ConvertTo(Arguments arguments)
{
    // An explicit conversion cuts a text, where an implicit one fails.
    const SqlType type = SqlType::Parse(ToText(arguments[0]));
    if (type.kind == SqlType::VarChar && !std::holds_alternative<Null>(arguments[1]))
        return QString::fromStdString(ToText(arguments[1])).left(type.width).toStdString();
    if (const auto* bytes = std::get_if<Bytes>(&arguments[1]); bytes && type.kind == SqlType::Int && bytes->size() < 4)
        return std::accumulate(bytes->begin(), bytes->end(), std::int64_t{0},
                               [](std::int64_t high, std::uint8_t low) { return high << 8 | low; });
    return type.Convert(arguments[1]);
}

} // namespace

void DefineFunctions(Sqlite& db, int number)
{
    db.Define("getdate", 0, [](Arguments) { return SecondsAgo(0); });
    db.Define("convert_to", 2, ConvertTo);
    db.Define("datalength", 1, [](Arguments a) -> Value {
        return std::holds_alternative<Null>(a[0]) ? Value() : std::ssize(ToWire(ToText(a[0])));
    });
    db.Define("vorn_GetHMSFromS", 1, [](Arguments a) {
        const std::int64_t seconds = Integer(a[0]);
        return Format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    });
    db.Define("md5", 1, [](Arguments a) { return MD5::DigestToHex(MD5::HashString(ToWire(ToText(a[0])))); });

    // For the demo world, which is the same wherever it is made.
    const auto random = std::make_shared<std::mt19937_64>(number);
    const auto below = [random](std::uint64_t count) {
        return static_cast<std::int64_t>((*random)() % std::max<std::uint64_t>(count, 1));
    };
    db.Define("rnd", 2, [below](Arguments a) { return Integer(a[0]) + below(Integer(a[1]) - Integer(a[0]) + 1); });
    db.Define("pick", -1, [below](Arguments a) { return a.empty() ? Value() : a[below(a.size())]; });
    db.Define("ago", 1, [](Arguments a) { return SecondsAgo(Integer(a[0])); });
    db.Define("database_number", 0, [number](Arguments) { return std::int64_t{number}; });
    db.Define("level_experience", 1,
              [](Arguments a) { return GetLevelStartExperience(static_cast<int>(Integer(a[0]))); });
}

} // namespace sandbox
