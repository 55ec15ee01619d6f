#include "common/db/DbParameters.h"

#include <sql.h>
#include <sqlext.h>

void CDbParameters::Add(Type type, const void* bytes, std::size_t size)
{
    const auto* first = static_cast<const char*>(bytes);
    Parameter parameter{type, {first, first + size}, static_cast<std::int64_t>(size)};
    parameter.bytes.push_back('\0'); // An empty value needs an address too.
    m_parameters.push_back(std::move(parameter));
}

void CDbParameters::Add(const GameDateTime& time)
{
    const SQL_TIMESTAMP_STRUCT timestamp{
        static_cast<SQLSMALLINT>(time.Year), time.Month, time.Day, time.Hour, time.Minute, time.Second, 0};
    Add(Type::DateTime, &timestamp, sizeof(timestamp));
}

void CDbParameters::Add(const ReturnValue& result)
{
    Add(result.value);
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
        {SQL_C_BINARY, SQL_VARBINARY},
    }};
    constexpr SQLULEN DATETIME_SIZE = 23;
    constexpr SQLSMALLINT DATETIME_DIGITS = 3;

    SQLUSMALLINT number = 0;
    for (Parameter& parameter : m_parameters)
    {
        const Binding binding = BINDINGS[static_cast<std::size_t>(parameter.type)];
        const bool isTime = parameter.type == Type::DateTime;
        if (parameter.isNull)
            parameter.length = SQL_NULL_DATA;
        if (!SQL_SUCCEEDED(SQLBindParameter(
                statement, ++number, parameter.output ? SQL_PARAM_OUTPUT : SQL_PARAM_INPUT, binding.cType,
                binding.sqlType, isTime ? DATETIME_SIZE : parameter.bytes.size(), isTime ? DATETIME_DIGITS : 0,
                parameter.output ? static_cast<void*>(parameter.output) : parameter.bytes.data(),
                static_cast<SQLLEN>(parameter.bytes.size()), &parameter.length)))
            return false;
    }
    return true;
}
