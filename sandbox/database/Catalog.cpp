/*
 * Turns the SQL files built into the program into a catalog of set-up scripts and callable
 * procedures. ReadCatalog cuts each file into tokens and then into blocks at GO, and AddBlock
 * sorts each block by its first word. A schema is rewritten on the way into SQL that SQLite can
 * run; a procedure is split into its header and its statements. Errors in a block are passed on
 * with the name of the file.
 */
#include "sandbox/database/Catalog.h"

#include "common/text/CodePage.h"
#include "common/text/Format.h"

#include <QDir>
#include <QFile>

namespace sandbox
{
namespace
{

using Iterator = Tokens::const_iterator;

// The place of the name in the list becomes the enumerator, so the names must stand in the order
// of the enum: "game" is at 1, which is DatabaseKind::Game.
template <class Enum>
Enum OneOf(const Token& token, std::initializer_list<std::string_view> names)
{
    const auto found = std::ranges::find_if(names, [&](std::string_view name) { return Is(token, name); });
    if (found == names.end())
        throw SqlError(SqlError::Syntax, Format("'%s' is not expected here", token));
    return static_cast<Enum>(found - names.begin());
}

DatabaseKind ParseDatabase(const Token& token)
{
    return OneOf<DatabaseKind>(token, {"account", "game", "ranking"});
}

/// Reads "(name type, ...)", and leaves `at` behind it.
std::vector<Field> ParseFields(Iterator& at, Iterator last)
{
    const auto close = Closing(at, last);
    std::vector<Field> fields;
    // The first token is the name and all others are the type, so "name varchar(20)" gives "name"
    // and a type read from the rest.
    for (const Tokens& field : Split(at + 1, close, ","))
        fields.push_back({field.front(), SqlType::Parse(Join(field.begin() + 1, field.end()))});
    at = close + 1;
    return fields;
}

// The clauses between the name and AS may come in any order, and each RETURNS adds one result set.
// The caller has made sure that there is a name.
Procedure ParseProcedure(const Tokens& tokens)
{
    const auto body = std::ranges::find_if(tokens, [](const Token& token) { return Is(token, "AS"); });
    if (body == tokens.end())
        throw SqlError(SqlError::Syntax, tokens[1] + " has no AS");
    Procedure procedure{.name = tokens[1], .statements = Split(body + 1, tokens.end(), ";")};
    // Each branch moves the iterator past its own clause; ON, for one, takes two tokens, itself
    // and the database.
    for (auto at = tokens.begin() + 2; at < body;)
    {
        if (*at == "(")
            procedure.parameters = ParseFields(at, body);
        else if (Is(*at, "ON"))
            procedure.database = ParseDatabase(*(std::exchange(at, at + 2) + 1));
        else if (Is(*at, "RETURNS") && at[1] == "(")
            procedure.results.push_back(ParseFields(++at, body));
        else if (Is(*at, "RETURNS") && body - at >= 4 && Is(at[1], "ROWS")) // RETURNS ROWS OF <table>
        {
            // The empty list of columns marks a result set that takes them from its tables.
            procedure.results.emplace_back();
            at += 4;
        }
        else
            throw SqlError(SqlError::Syntax, Format("'%s' is not expected in %s", *at, procedure.name));
    }
    return procedure;
}

/// "CREATE TABLE b LIKE a" takes the columns with which the same block has declared a.
Tokens WithCopiedColumns(Iterator first, Iterator last)
{
    Tokens tokens;
    for (auto at = first; at != last; ++at)
    {
        // The first test keeps at[-2] inside the range. With a declared as "TABLE a (id int)",
        // "TABLE b LIKE a" becomes "TABLE b (id int)".
        if (at - first < 2 || !Is(at[-2], "TABLE") || !Is(*at, "LIKE") || at + 1 == last)
        {
            tokens.push_back(*at);
            continue;
        }
        const Tokens start{"TABLE", *++at, "("};
        // The search stops at the current token, so only tables declared earlier count. It looks
        // through the original tokens and wants a parenthesis after the name, so a table that was
        // itself made with LIKE cannot be a model.
        const auto model = std::search(first, at, start.begin(), start.end(), Is);
        if (model == at)
            throw SqlError(SqlError::InvalidObject, *at + " is not declared above");
        tokens.insert(tokens.end(), model + 2, Closing(model + 2, last) + 1);
    }
    return tokens;
}

/// SQLite has neither the collation nor the width of a varchar column, so each is given both.
Tokens WithTextRules(const Tokens& schema)
{
    Tokens tokens;
    for (auto at = schema.begin(); at != schema.end(); ++at)
    {
        tokens.push_back(*at);
        // True at the closing parenthesis of "name varchar ( 20 )", where at[-4] is the column and
        // at[-1] the width. The rule added there is CHECK (datalength(name) <= 20).
        if (at - schema.begin() >= 4 && Is(at[-3], "varchar"))
            tokens.push_back(Format("COLLATE NOCASE CONSTRAINT width CHECK (datalength(%s) <= %s)", at[-4], at[-1]));
    }
    return tokens;
}

void AddBlock(Catalog& catalog, const std::string& file, const Tokens& block)
{
    if (block.size() < 3)
        throw SqlError(SqlError::Syntax, "a block is too short");
    if (Is(block[0], "PROCEDURE"))
    {
        // The key is in lower case, as Find expects, while the procedure keeps its name as
        // written.
        if (!catalog.procedures.emplace(ToLowerCase(block[1]), ParseProcedure(block)).second)
            throw SqlError(SqlError::Syntax, block[1] + " is declared twice");
        return;
    }
    const auto kind = OneOf<Script::Kind>(block[0], {"SCHEMA", "DATA", "FIXTURE", "DEMO"});
    std::vector databases{ParseDatabase(block[1])};
    auto body = block.begin() + 2;
    // Further databases follow as pairs of a comma and a name. At least one token must remain
    // behind a pair.
    for (; block.end() - body > 2 && *body == ","; body += 2)
        databases.push_back(ParseDatabase(body[1]));
    // Columns are copied first, so that copied varchar columns get their text rules too.
    const Tokens sql =
        kind == Script::Schema ? WithTextRules(WithCopiedColumns(body, block.end())) : Tokens(body, block.end());
    for (const DatabaseKind database : databases)
        catalog.scripts.push_back({file, kind, database, Join(sql.begin(), sql.end())});
}

Catalog ReadCatalog()
{
    Catalog catalog;
    // Sorted by name, which fixes the order of the scripts across files.
    for (const QFileInfo& entry : QDir(":/sql").entryInfoList(QDir::Files, QDir::Name))
    {
        const std::string name = entry.fileName().toStdString();
        try
        {
            QFile file(entry.filePath());
            file.open(QIODevice::ReadOnly);
            const Tokens tokens = Tokenize(file.readAll().toStdString());
            for (const Tokens& block : Split(tokens.begin(), tokens.end(), "GO"))
                AddBlock(catalog, name, block);
        }
        catch (const SqlError& error)
        {
            throw std::runtime_error(Format("%s: %s", name, error.what()));
        }
    }
    return catalog;
}

} // namespace

const Catalog& Catalog::BuiltIn()
{
    // Read on the first call, and only once even if several threads ask. If reading throws, the
    // next call tries again.
    static const Catalog CATALOG = ReadCatalog();
    return CATALOG;
}

// A procedure that exists in another kind of database is reported as not found.
const Procedure& Catalog::Find(const std::string& name, DatabaseKind database) const
{
    const auto found = procedures.find(ToLowerCase(name));
    if (found == procedures.end() || found->second.database != database)
        throw SqlError(SqlError::UnknownProcedure, Format("Could not find stored procedure '%s'.", name));
    return found->second;
}

} // namespace sandbox
