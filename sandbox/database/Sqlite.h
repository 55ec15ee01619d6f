#pragma once

#include "sandbox/database/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <span>

struct sqlite3;

namespace sandbox
{

/// The values of the "@names" in a statement.
using Variables = std::map<std::string, Value>;

/// One SQLite connection. Every failure is an SqlError.
class Sqlite
{
public:
    using Function = std::function<Value(std::span<const Value>)>;

    explicit Sqlite(const std::string& path);

    /// Runs every statement of the text, and gives the result of the last. A column that no table declares gets the
    /// widest type of its values.
    ResultSet Run(std::string_view sql, const Variables& variables = {});
    Value Evaluate(const std::string& expression, const Variables& variables = {});
    /// The rows that the last INSERT, UPDATE or DELETE changed.
    std::int64_t Changes() const;

    /// -1 takes any number of arguments.
    void Define(const char* name, int argumentCount, Function function);

private:
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
};

} // namespace sandbox
