#include "common/db/DbColumns.h"

#include "common/text/Format.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstring>

namespace
{

template <class T>
T Load(const std::vector<char>& buffer)
{
    T value;
    std::memcpy(&value, buffer.data(), sizeof(value));
    return value;
}

} // namespace

std::int64_t CDbColumns::Column::Integer() const
{
    return Load<std::int64_t>(buffer);
}

double CDbColumns::Column::Double() const
{
    return Load<double>(buffer);
}

std::string_view CDbColumns::Column::Bytes() const
{
    // The length is the whole value's, or "unknown", when the buffer took only its start.
    return {buffer.data(), std::min(static_cast<std::size_t>(length), MAX_VALUE_SIZE)};
}

GameDateTime CDbColumns::Column::DateTime() const
{
    GameDateTime time;
    time.SetFromSQLTimestamp(Load<SQL_TIMESTAMP_STRUCT>(buffer));
    return time;
}

bool CDbColumns::Convert(const Column& column, GameDateTime& field)
{
    field = column.DateTime();
    return true;
}

bool CDbColumns::Convert(const Column& column, std::vector<std::uint8_t>& field)
{
    const std::string_view bytes = column.Bytes();
    field.assign(bytes.begin(), bytes.end());
    return true;
}

void CDbColumns::Add(Type type, void* field, Column::StoreFunction store, std::size_t fieldSize)
{
    const std::size_t size =
        type == Type::Text || type == Type::Bytes ? MAX_VALUE_SIZE + 1 : sizeof(SQL_TIMESTAMP_STRUCT);
    m_columns.push_back({++m_count, type, field, store, fieldSize, std::vector<char>(size)});
}

bool CDbColumns::Bind(void* statement)
{
    // In the order of Type. Every integer is fetched as 64 bits: the driver would refuse a negative smallint for an
    // unsigned field, and that is how a mask with its top bit set is stored.
    static constexpr std::array<SQLSMALLINT, 5> C_TYPES{SQL_C_SBIGINT, SQL_C_DOUBLE, SQL_C_CHAR, SQL_C_TYPE_TIMESTAMP,
                                                        SQL_C_BINARY};
    return std::ranges::all_of(m_columns, [statement](Column& column) {
        return SQL_SUCCEEDED(SQLBindCol(statement, static_cast<SQLUSMALLINT>(column.number),
                                        C_TYPES[static_cast<std::size_t>(column.type)], column.buffer.data(),
                                        static_cast<SQLLEN>(column.buffer.size()), &column.length));
    });
}

std::string CDbColumns::Misfit(int number) const
{
    const auto column = std::ranges::find(m_columns, number, &Column::number);
    if (column == m_columns.end())
        return {};
    if (column->type == Type::Integer)
        return Format("%d, field %d bits", column->Integer(), column->fieldSize * 8);
    // The driver gives no length for a value longer than the buffer, past which it is not read.
    const std::string length = column->length == SQL_NO_TOTAL || column->length > static_cast<SQLLEN>(MAX_VALUE_SIZE)
                                   ? Format("over %d", MAX_VALUE_SIZE)
                                   : Format("%d", column->length);
    return Format("%s bytes, field %d bytes", length, column->fieldSize);
}

int CDbColumns::Store()
{
    // For NULL the driver leaves the previous row's value in the buffer.
    for (const Column& column : m_columns)
        if (column.length != SQL_NULL_DATA && !column.store(column, column.field))
            return column.number;
    return 0;
}
