/*
 * Copies each argument of a call into a buffer of its own, then gives the statement the addresses
 * of those buffers. The Add functions run first, from the constructor, and only note a value too
 * long for its declared width. Bind reads that note and reports the failure.
 */
#include "common/db/DbParameters.h"

#include "common/util/DebugOut.h"

#include <sql.h>
#include <sqlext.h>

void CDbParameters::Add(Type type, const void* bytes, std::size_t size, std::size_t columnSize, std::int16_t digits)
{
    const auto* first = static_cast<const char*>(bytes);
    Parameter parameter{type, {first, first + size}, static_cast<std::int64_t>(size), columnSize, digits};
    parameter.bytes.push_back('\0'); // An empty value needs an address too.
    m_parameters.push_back(std::move(parameter));
}

void CDbParameters::AddSized(Type type, const void* bytes, std::size_t size, std::size_t width)
{
    if (size > width)
    {
        DebugOutPrintf("Parameter %d: %d bytes do not fit its %d.\n", m_parameters.size() + 1, size, width);
        // Nothing clears this flag, so one long value fails the whole call in Bind, while later
        // arguments are still added.
        m_refused = true;
    }
    Add(type, bytes, size, width);
    if (type == Type::Binary && !m_refused)
    {
        // A binary(n) value is always n bytes long.
        m_parameters.back().bytes.resize(width + 1, '\0');
        // For 10 bytes in a binary(16), the buffer grows from 11 to 17 and the length from 10 to
        // 16.
        m_parameters.back().length = static_cast<std::int64_t>(width);
    }
}

void CDbParameters::AddTime(const GameDateTime& time, std::int16_t digits)
{
    constexpr std::size_t TIMESTAMP_SIZE = 23; // "yyyy-mm-dd hh:mm:ss.fff"
    // The fraction sent is 0, whatever digits declares.
    const SQL_TIMESTAMP_STRUCT timestamp{
        static_cast<SQLSMALLINT>(time.Year), time.Month, time.Day, time.Hour, time.Minute, time.Second, 0};
    Add(Type::DateTime, &timestamp, sizeof(timestamp), TIMESTAMP_SIZE, digits);
}

void CDbParameters::Add(const ReturnValue& result)
{
    Add(result.value);
    // The driver writes straight into the caller's variable, which must therefore outlive the
    // call.
    m_parameters.back().output = &result.value;
}

bool CDbParameters::Bind(void* statement)
{
    struct Binding
    {
        SQLSMALLINT cType;
        SQLSMALLINT sqlType;
    };
    // In the order of Type.
    static constexpr std::array<Binding, 10> BINDINGS{{
        {SQL_C_BIT, SQL_BIT},
        {SQL_C_UTINYINT, SQL_TINYINT},
        {SQL_C_SSHORT, SQL_SMALLINT},
        {SQL_C_SLONG, SQL_INTEGER},
        {SQL_C_SBIGINT, SQL_BIGINT},
        {SQL_C_FLOAT, SQL_REAL},
        {SQL_C_DOUBLE, SQL_DOUBLE},
        {SQL_C_CHAR, SQL_VARCHAR},
        {SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP},
        {SQL_C_BINARY, SQL_BINARY},
    }};
    // Tested before the first SQLBindParameter, so a refused call binds nothing.
    if (m_refused)
        return false;

    SQLUSMALLINT number = 0;
    // By reference, since the driver keeps the addresses of the bytes and the length until the
    // call runs: m_parameters must not change or go before then.
    for (Parameter& parameter : m_parameters)
    {
        const Binding binding = BINDINGS[static_cast<std::size_t>(parameter.type)];
        if (parameter.isNull)
            parameter.length = SQL_NULL_DATA;
        // For numbers the driver takes the size from the type, and ignores the column size.
        if (!SQL_SUCCEEDED(
                SQLBindParameter(statement, ++number, parameter.output ? SQL_PARAM_OUTPUT : SQL_PARAM_INPUT,
                                 binding.cType, binding.sqlType, parameter.columnSize, parameter.digits,
                                 parameter.output ? static_cast<void*>(parameter.output) : parameter.bytes.data(),
                                 static_cast<SQLLEN>(parameter.bytes.size()), &parameter.length)))
            return false;
    }
    return true;
}
