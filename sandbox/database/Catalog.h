#pragma once

#include "sandbox/database/Tokens.h"
#include "sandbox/database/Value.h"

#include <map>

namespace sandbox
{

enum class DatabaseKind
{
    Account,
    Game,
    Ranking,
};

/// Statements that run once, when a database is made.
struct Script
{
    enum Kind
    {
        Schema,
        Data,
        Fixture,
        Demo,
    };

    std::string file;
    Kind kind;
    DatabaseKind database;
    std::string sql;
};

struct Procedure
{
    std::string name;
    DatabaseKind database = DatabaseKind::Game;
    std::vector<Field> parameters;
    /// The columns of each result set; none for one that takes them from its tables.
    std::vector<std::vector<Field>> results;
    std::vector<Tokens> statements;
};

/// What the files of sandbox/sql declare. The README there describes their form.
struct Catalog
{
    static const Catalog& BuiltIn();

    /// Throws if there is none.
    const Procedure& Find(const std::string& name, DatabaseKind database) const;

    std::vector<Script> scripts;
    std::map<std::string, Procedure> procedures; ///< By the name in lower case.
};

} // namespace sandbox
