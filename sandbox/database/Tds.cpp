#include "sandbox/database/Tds.h"

#include "common/text/Format.h"

#include <QDateTime>

namespace sandbox::tds
{
namespace
{

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;

enum DataType : u8
{
    INTN = 0x26,
    DATETIME2N = 0x2A,
    BITN = 0x68,
    FLTN = 0x6D,
    DATETIMN = 0x6F,
    BIGVARBINARY = 0xA5,
    BIGVARCHAR = 0xA7,
    BIGBINARY = 0xAD,
    NVARCHAR = 0xE7,
};

enum TokenType : u8
{
    RETURNSTATUS = 0x79,
    COLMETADATA = 0x81,
    ERROR = 0xAA,
    LOGINACK = 0xAD,
    ROW = 0xD1,
    ENVCHANGE = 0xE3,
    DONE = 0xFD,
    DONEPROC = 0xFE,
    DONEINPROC = 0xFF,
};

enum DoneStatus : u16
{
    DONE_FINAL = 0x00,
    DONE_MORE = 0x01,
    DONE_ERROR = 0x02,
    DONE_COUNT = 0x10,
    DONE_ATTENTION = 0x20,
};

constexpr std::size_t PACKET_SIZE = 4096;
constexpr u16 NULL_LENGTH = 0xFFFF;
constexpr int TICKS_PER_SECOND = 300; ///< Of a datetime.
const Bytes KOREAN_COLLATION{0x12, 0x04, 0xD0, 0x00, 0x00};
const QDate DATETIME_EPOCH(1900, 1, 1);

std::string FromUtf16(std::string_view bytes)
{
    std::u16string units(bytes.size() / 2, u'\0');
    std::memcpy(units.data(), bytes.data(), units.size() * 2);
    return QString::fromStdU16String(units).toStdString();
}

/// Its count of characters, then the text in UTF-16.
template <class Count>
void PutUtf16(Writer& out, const std::string& text)
{
    const QString wide = QString::fromStdString(text).left(std::min<int>(std::numeric_limits<Count>::max(), 2000));
    out.Put<Count>(wide.size())
        .Append({reinterpret_cast<const char*>(wide.utf16()), static_cast<std::size_t>(wide.size() * 2)});
}

u64 LittleEndian(std::string_view bytes)
{
    u64 value = 0;
    std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof(value)));
    return value;
}

Reader AfterHeaders(const Bytes& request)
{
    return Reader(request, Reader(request).Get<u32>());
}

Value TimeValue(const QDate& date, u64 seconds)
{
    return Format("%s %02d:%02d:%02d", date.toString(Qt::ISODate).toStdString(), seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
}

Argument ReadFixedArgument(u8 type, Reader& in)
{
    const u8 sizeOrScale = in.Get<u8>();
    const std::string_view bytes = in.Take(in.Get<u8>());
    const u64 raw = LittleEndian(bytes);
    Argument argument;
    if (type == BITN || (type == INTN && sizeOrScale == 1))
        argument = {{type == BITN ? SqlType::Bit : SqlType::TinyInt}, static_cast<std::int64_t>(raw)};
    else if (type == INTN && sizeOrScale == 2)
        argument = {{SqlType::SmallInt}, std::int64_t{static_cast<std::int16_t>(raw)}};
    else if (type == INTN && sizeOrScale == 4)
        argument = {{SqlType::Int}, std::int64_t{static_cast<std::int32_t>(raw)}};
    else if (type == INTN)
        argument = {{SqlType::BigInt}, static_cast<std::int64_t>(raw)};
    else if (type == FLTN && sizeOrScale == 4)
        argument = {{SqlType::Real}, double{std::bit_cast<float>(static_cast<u32>(raw))}};
    else if (type == FLTN)
        argument = {{SqlType::Float}, std::bit_cast<double>(raw)};
    else if (type == DATETIMN)
        argument = {{SqlType::DateTime},
                    TimeValue(DATETIME_EPOCH.addDays(static_cast<std::int32_t>(raw)), (raw >> 32) / TICKS_PER_SECOND)};
    else if (bytes.size() > 3) // A datetime2: the time in units of its scale, then three bytes of days.
        argument = {
            {SqlType::DateTime},
            TimeValue(QDate(1, 1, 1).addDays(static_cast<qint64>(LittleEndian(bytes.substr(bytes.size() - 3)))),
                      LittleEndian(bytes.substr(0, bytes.size() - 3)) / static_cast<u64>(std::pow(10, sizeOrScale)))};
    if (bytes.empty())
        argument.value = Null();
    argument.declared = type == DATETIME2N ? Format("datetime2(%d)", sizeOrScale)
                        : type == DATETIMN ? std::string(sizeOrScale == 4 ? "smalldatetime" : "datetime")
                                           : std::string(argument.type.Name());
    return argument;
}

Argument ReadVariableArgument(u8 type, Reader& in)
{
    const u16 maxLength = in.Get<u16>();
    const bool inChunks = maxLength == NULL_LENGTH;
    const bool isBinary = type == BIGVARBINARY || type == BIGBINARY;
    if (!isBinary)
        in.Take(KOREAN_COLLATION.size());

    const SqlType sqlType{type == BIGBINARY ? SqlType::Binary : isBinary ? SqlType::VarBinary : SqlType::VarChar};
    const std::string name = type == NVARCHAR ? "nvarchar" : sqlType.Name();
    const std::string declared = inChunks           ? name + "(max)"
                                 : type == NVARCHAR ? Format("nvarchar(%d)", maxLength / 2)
                                                    : Format("%s(%d)", name, maxLength);
    std::string bytes;
    if (inChunks)
    {
        if (in.Get<u64>() == ~u64{0})
            return {sqlType, Null(), declared};
        while (const u32 size = in.Get<u32>())
            bytes += in.Take(size);
    }
    else if (const u16 size = in.Get<u16>(); size != NULL_LENGTH)
        bytes = in.Take(size);
    else
        return {sqlType, Null(), declared};

    if (isBinary)
        return {sqlType, Bytes(bytes.begin(), bytes.end()), declared};
    return {sqlType, type == NVARCHAR ? FromUtf16(bytes) : FromWire(bytes), declared};
}

struct WireType
{
    DataType type;
    u8 size; ///< 0 where each value has its own.
};

WireType WireTypeOf(const SqlType& type)
{
    // In the order of SqlType::Kind.
    constexpr std::array<WireType, 11> TYPES{{{BITN, 1},
                                              {INTN, 1},
                                              {INTN, 2},
                                              {INTN, 4},
                                              {INTN, 8},
                                              {FLTN, 4},
                                              {FLTN, 8},
                                              {DATETIMN, 8},
                                              {BIGVARCHAR, 0},
                                              {BIGVARBINARY, 0},
                                              {BIGBINARY, 0}}};
    return TYPES[type.kind];
}

void PutDateTime(Writer& out, const std::string& text)
{
    const auto part = [&](std::size_t at) {
        return static_cast<int>(LeadingInteger(std::string_view(text).substr(at)));
    };
    const double seconds = part(11) * 3600 + part(14) * 60 + ParseNumber<double>(text.substr(17)).value_or(0);
    out.Put<std::int32_t>(DATETIME_EPOCH.daysTo({part(0), part(5), part(8)})).Put<u32>(seconds * TICKS_PER_SECOND);
}

void PutValue(Writer& out, const SqlType& type, const Value& value)
{
    const u8 size = WireTypeOf(type).size;
    if (std::holds_alternative<Null>(value))
        size == 0 ? out.Put<u16>(NULL_LENGTH) : out.Put<u8>(0);
    else if (const auto* integer = std::get_if<std::int64_t>(&value))
        out.Put<u8>(size).Append({reinterpret_cast<const char*>(integer), size});
    else if (const auto* real = std::get_if<double>(&value))
        size == 4 ? out.Put<u8>(size).Put<float>(*real) : out.Put<u8>(size).Put<double>(*real);
    else if (const auto* bytes = std::get_if<Bytes>(&value))
        out.Put<u16>(bytes->size()).Append(*bytes);
    else if (type.kind == SqlType::DateTime)
        PutDateTime(out.Put<u8>(size), std::get<std::string>(value));
    else
    {
        const std::string text = ToWire(std::get<std::string>(value));
        out.Put<u16>(text.size()).Append(text);
    }
}

} // namespace

LoginRequest ReadLogin(const Bytes& request)
{
    // At each of these offsets stand the place and the length of a text.
    const auto field = [&](std::size_t offset) {
        Reader entry(request, offset);
        Reader text(request, entry.Get<u16>());
        return std::string(text.Take(entry.Get<u16>() * std::size_t{2}));
    };
    std::string password = field(44);
    for (char& byte : password)
        byte = static_cast<char>(std::rotl(static_cast<u8>(byte ^ 0xA5), 4));
    return {FromUtf16(field(40)), FromUtf16(password), FromUtf16(field(68))};
}

RpcRequest ReadRpc(const Bytes& request)
{
    Reader in = AfterHeaders(request);
    const u16 nameLength = in.Get<u16>();
    if (nameLength == NULL_LENGTH) // One of the server's own, such as sp_prepare, by its number.
        return {Format("sp_%d", in.Get<u16>())};
    RpcRequest rpc{FromUtf16(in.Take(nameLength * std::size_t{2}))};
    if (rpc.procedure.starts_with("dbo."))
        rpc.procedure.erase(0, 4);

    for (in.Get<u16>(); !in.AtEnd();)
    {
        in.Take(in.Get<u8>() * std::size_t{2} + 1); // The parameter's name and flags.
        const u8 type = in.Get<u8>();
        if (type == BIGVARBINARY || type == BIGBINARY || type == BIGVARCHAR || type == NVARCHAR)
            rpc.arguments.push_back(ReadVariableArgument(type, in));
        else if (type == INTN || type == BITN || type == FLTN || type == DATETIMN || type == DATETIME2N)
            rpc.arguments.push_back(ReadFixedArgument(type, in));
        else
            throw SqlError(SqlError::Conversion, Format("Data type 0x%02X is unknown.", type));
    }
    return rpc;
}

std::string ReadBatch(const Bytes& request)
{
    Reader in = AfterHeaders(request);
    return FromUtf16(in.Take(in.Left()));
}

void ReplyWriter::PreLoginAnswer()
{
    // Two options, each with its place and length; then the version, 15.0, and "no encryption".
    m_out.Append(Bytes{0, 0, 11, 0, 6, 1, 0, 17, 0, 1, 0xFF, 15, 0, 0, 0, 0, 0, 2});
}

void ReplyWriter::LoginAccepted(const std::string& database)
{
    Writer changedDatabase;
    PutUtf16<u8>(changedDatabase.Put<u8>(1), database);
    Token(ENVCHANGE, changedDatabase.Put<u8>(0));
    Token(ENVCHANGE, Writer().Put<u8>(7).Put<u8>(KOREAN_COLLATION.size()).Append(KOREAN_COLLATION).Put<u8>(0));

    Writer acknowledgement;
    PutUtf16<u8>(acknowledgement.Append(Bytes{1, 0x74, 0, 0, 4}), "vorn-sandbox");
    Token(LOGINACK, acknowledgement.Append(Bytes{15, 0, 0, 0}));
}

void ReplyWriter::Rows(const ResultSet& result, std::size_t count)
{
    m_out.Put<u8>(COLMETADATA).Put<u16>(result.columns.size());
    for (const Field& column : result.columns)
    {
        const WireType wire = WireTypeOf(column.type);
        m_out.Put<u32>(0).Put<u16>(1).Put<u8>(wire.type); // No user type, and nullable.
        wire.size == 0 ? m_out.Put<u16>(column.type.width) : m_out.Put<u8>(wire.size);
        if (wire.type == BIGVARCHAR)
            m_out.Append(KOREAN_COLLATION);
        PutUtf16<u8>(m_out, column.name.substr(0, 128));
    }
    for (const Row& row : std::span(result.rows).first(std::min(count, result.rows.size())))
    {
        m_out.Put<u8>(ROW);
        for (std::size_t i = 0; i < row.size(); ++i)
            PutValue(m_out, result.columns[i].type, row[i]);
    }
}

void ReplyWriter::EndOfRows(std::size_t count)
{
    DoneToken(DONEINPROC, DONE_MORE | DONE_COUNT, count);
}

void ReplyWriter::Error(const SqlError& error, const std::string& procedure)
{
    Writer body;
    body.Put<u32>(error.number).Put<u8>(1).Put<u8>(16); // Its state and severity.
    PutUtf16<u16>(body, error.what());
    PutUtf16<u8>(body, "sandbox");
    PutUtf16<u8>(body, procedure);
    Token(ERROR, body.Put<u32>(1));
    m_failed = true;
}

void ReplyWriter::ReturnStatus(std::int32_t value)
{
    m_out.Put<u8>(RETURNSTATUS).Put<std::int32_t>(value);
}

void ReplyWriter::Done(PacketType request)
{
    DoneToken(request == Rpc ? DONEPROC : DONE,
              request == Attention ? DONE_ATTENTION
              : m_failed           ? DONE_ERROR
                                   : DONE_FINAL,
              0);
}

void ReplyWriter::Token(u8 token, const Writer& body)
{
    m_out.Put<u8>(token).Put<u16>(body.bytes.size()).Append(body.bytes);
}

void ReplyWriter::DoneToken(u8 token, u16 status, std::size_t count)
{
    m_out.Put<u8>(token).Put<u16>(status).Put<u16>(0).Put<u64>(count);
}

Bytes ReplyWriter::Packets() const
{
    constexpr u8 SESSION_ID = 51;
    Writer packets;
    for (Reader rest(m_out.bytes); !rest.AtEnd();)
    {
        const std::string_view body = rest.Take(std::min(rest.Left(), PACKET_SIZE - HEADER_SIZE));
        const std::size_t size = HEADER_SIZE + body.size();
        packets.Put<u8>(Reply).Put<u8>(rest.AtEnd() ? LAST_PACKET : 0).Put<u8>(size >> 8).Put<u8>(size);
        packets.Append(Bytes{0, SESSION_ID, 1, 0}).Append(body);
    }
    return packets.bytes;
}

} // namespace sandbox::tds
