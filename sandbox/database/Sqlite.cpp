#include "sandbox/database/Sqlite.h"

#include <sqlite3.h>

namespace sandbox
{
namespace
{

template <class... Functions>
struct Overloaded : Functions...
{
    using Functions::operator()...;
};
template <class... Functions>
Overloaded(Functions...) -> Overloaded<Functions...>;

Value ToValue(sqlite3_value* value)
{
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_NULL)
        return {};
    if (type == SQLITE_INTEGER)
        return std::int64_t{sqlite3_value_int64(value)};
    if (type == SQLITE_FLOAT)
        return sqlite3_value_double(value);
    const auto* first = static_cast<const char*>(sqlite3_value_blob(value));
    const auto* last = first + sqlite3_value_bytes(value);
    return type == SQLITE_TEXT ? Value(std::string(first, last)) : Value(Bytes(first, last));
}

/// SQLite takes a null pointer for NULL, and an empty vector may have no other.
const void* Address(const Bytes& bytes)
{
    return bytes.empty() ? static_cast<const void*>("") : bytes.data();
}

void BindVariables(sqlite3_stmt* statement, const Variables& variables)
{
    for (int i = 1; i <= sqlite3_bind_parameter_count(statement); ++i)
    {
        const char* written = sqlite3_bind_parameter_name(statement, i);
        const std::string name = written ? written : "?";
        if (!variables.contains(name))
            throw SqlError(SqlError::Syntax, "Must declare the scalar variable " + name + ".");
        std::visit(Overloaded{
                       [&](Null) { sqlite3_bind_null(statement, i); },
                       [&](std::int64_t v) { sqlite3_bind_int64(statement, i, v); },
                       [&](double v) { sqlite3_bind_double(statement, i, v); },
                       [&](const std::string& v) {
                           sqlite3_bind_text64(statement, i, v.data(), v.size(), SQLITE_STATIC, SQLITE_UTF8);
                       },
                       [&](const Bytes& v) { sqlite3_bind_blob64(statement, i, Address(v), v.size(), SQLITE_STATIC); },
                   },
                   variables.at(name));
    }
}

void CallFunction(sqlite3_context* context, int count, sqlite3_value** values)
{
    try
    {
        Row arguments;
        std::transform(values, values + count, std::back_inserter(arguments), ToValue);
        std::visit(Overloaded{
                       [&](Null) { sqlite3_result_null(context); },
                       [&](std::int64_t v) { sqlite3_result_int64(context, v); },
                       [&](double v) { sqlite3_result_double(context, v); },
                       [&](const std::string& v) {
                           sqlite3_result_text64(context, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
                       },
                       [&](const Bytes& v) { sqlite3_result_blob64(context, Address(v), v.size(), SQLITE_TRANSIENT); },
                   },
                   (*static_cast<Sqlite::Function*>(sqlite3_user_data(context)))(arguments));
    }
    catch (const std::exception& error)
    {
        sqlite3_result_error(context, error.what(), -1);
    }
}

SqlType ColumnType(sqlite3_stmt* statement, int column, const std::vector<Row>& rows)
{
    // In the order of Value's alternatives, each of which can show those before it.
    constexpr std::array KINDS{SqlType::BigInt, SqlType::BigInt, SqlType::Float, SqlType::VarChar, SqlType::VarBinary};
    if (const char* declared = sqlite3_column_decltype(statement, column))
        return SqlType::Parse(declared);
    std::size_t widest = 0;
    for (const Row& row : rows)
        widest = std::max(widest, row[column].index());
    return {KINDS[widest]};
}

} // namespace

Sqlite::Sqlite(const std::string& path) : m_handle(nullptr, sqlite3_close_v2)
{
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(path.c_str(), &handle);
    m_handle.reset(handle);
    if (result != SQLITE_OK)
        Fail();
    // A name in double quotes that names nothing is an error, and not a text.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
}

ResultSet Sqlite::Run(std::string_view sql, const Variables& variables)
{
    ResultSet result;
    const char* const end = sql.data() + sql.size();
    for (const char* rest = sql.data(); rest != end && *rest != '\0';)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_handle.get(), rest, static_cast<int>(end - rest), &statement, &rest) != SQLITE_OK)
            Fail();
        if (!statement)
            continue;
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
        BindVariables(statement, variables);

        result = {};
        const int columnCount = sqlite3_column_count(statement);
        int step = 0;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW)
        {
            Row& row = result.rows.emplace_back();
            row.reserve(columnCount);
            for (int column = 0; column < columnCount; ++column)
                row.push_back(ToValue(sqlite3_column_value(statement, column)));
        }
        if (step != SQLITE_DONE)
            Fail();
        for (int column = 0; column < columnCount; ++column)
            result.columns.push_back(
                {sqlite3_column_name(statement, column), ColumnType(statement, column, result.rows)});
    }
    return result;
}

std::int64_t Sqlite::Changes() const
{
    return sqlite3_changes64(m_handle.get());
}

Value Sqlite::Evaluate(const std::string& expression, const Variables& variables)
{
    return Run("SELECT (" + expression + ")", variables).rows.at(0).at(0);
}

void Sqlite::Define(const char* name, int argumentCount, Function function)
{
    sqlite3_create_function_v2(m_handle.get(), name, argumentCount, SQLITE_UTF8, new Function(std::move(function)),
                               CallFunction, nullptr, nullptr,
                               [](void* owned) { delete static_cast<Function*>(owned); });
}

void Sqlite::Fail() const
{
    const std::string text = sqlite3_errmsg(m_handle.get());
    if (text.ends_with("constraint failed: width"))
        throw SqlError(SqlError::Truncated, "String or binary data would be truncated.");
    throw SqlError(sqlite3_errcode(m_handle.get()) == SQLITE_CONSTRAINT ? SqlError::Constraint
                   : text.starts_with("no such")                        ? SqlError::InvalidObject
                                                                        : SqlError::Syntax,
                   text);
}

} // namespace sandbox
