/*
 * Keeps the SQLite databases in one folder and runs procedures and queries on them. The
 * constructor compares the folder's stamp with a digest of the built-in scripts, then either opens
 * the files or deletes them and has Fill make them anew. Afterwards Call, Select and Run reach a
 * connection by its Database value, under one lock. Call converts the arguments, has Execute step
 * through the procedure's statements, and ends the transaction.
 */
#include "sandbox/database/World.h"

#include "common/text/Format.h"
#include "common/util/MD5.h"
#include "sandbox/database/Functions.h"
#include "sandbox/database/Translate.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

namespace sandbox
{
namespace
{

// Not among FILES, since it has no lasting connection of its own: the game connections attach it.
constexpr const char* ACCOUNT_FILE = "vorn2_db_account.sqlite";
// In the order of Database.
constexpr std::array<const char*, 4> FILES{"vorn2_db_1.sqlite", "vorn2_db_2.sqlite", "ranking_live.sqlite",
                                           "ranking_test.sqlite"};
/// Written last, and holds the digest of the scripts that made the databases.
constexpr const char* STAMP_FILE = "world.stamp";

DatabaseKind KindOf(Database database)
{
    // Relies on the game databases coming first in Database.
    return database <= Database::Game2 ? DatabaseKind::Game : DatabaseKind::Ranking;
}

Sqlite OpenFile(const QString& folder, const char* file, int number)
{
    Sqlite db(QDir(folder).filePath(file).toStdString());
    // Trades durability for speed: SQLite no longer waits for the disk, so a power failure can
    // damage the files.
    db.Run("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY");
    DefineFunctions(db, number);
    return db;
}

void RunScript(Sqlite& db, const Script& script)
{
    try
    {
        // One transaction for the whole script. An error is thrown on with the script's file name,
        // and no longer as a SqlError.
        db.Run("BEGIN; " + script.sql + "; COMMIT");
    }
    catch (const SqlError& error)
    {
        throw std::runtime_error(Format("%s: %s", script.file, error.what()));
    }
}

QByteArray ScriptDigest()
{
    MD5 digest;
    // Takes in every script, whatever its kind, so a change to any of them has the databases made
    // again. The chosen Content is not part of it and matters only when they are made.
    for (const Script& script : Catalog::BuiltIn().scripts)
        digest.Update(script.sql);
    return QByteArray::fromStdString(MD5::DigestToHex(digest.Final()));
}

ResultSet AsDeclared(ResultSet result, const std::vector<Field>& declared)
{
    // With nothing declared, the result keeps its own columns and their types. Otherwise the
    // declared names and types replace them, and the number of columns must agree.
    if (!declared.empty())
    {
        if (declared.size() != result.columns.size())
            throw SqlError(SqlError::Syntax,
                           Format("%d columns are declared, and %d selected.", declared.size(), result.columns.size()));
        result.columns = declared;
    }
    for (Row& row : result.rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = result.columns[i].type.Convert(row[i]);
    return result;
}

Variables TakeArguments(const Procedure& procedure, const Row& arguments)
{
    const std::vector<Field>& parameters = procedure.parameters;
    // Arguments go by position and there are no defaults. With two given for three parameters, the
    // error names parameters[2], the first one missing.
    if (arguments.size() < parameters.size())
        throw SqlError(SqlError::TooFewArguments,
                       Format("Procedure '%s' expects parameter '%s', which was not supplied.", procedure.name,
                              parameters[arguments.size()].name));
    if (arguments.size() > parameters.size())
        throw SqlError(SqlError::TooManyArguments, Format("Procedure %s has too many arguments.", procedure.name));
    Variables variables;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        variables[parameters[i].name] = parameters[i].type.Convert(arguments[i]);
    return variables;
}

// The variables are a copy, which SET changes for the length of this call. Every statement must
// have at least one token, since the first decides what is done.
Outcome Execute(Sqlite& db, const Procedure& procedure, Variables variables)
{
    Outcome outcome;
    const auto addResult = [&](ResultSet result) {
        // A statement that selects nothing has no columns and adds no result. The others take the
        // procedure's declared results in order, the first result set the first declaration.
        if (result.columns.empty())
            return;
        if (outcome.results.size() >= procedure.results.size())
            throw SqlError(SqlError::Syntax, procedure.name + " selects more than it declares.");
        outcome.results.push_back(AsDeclared(std::move(result), procedure.results[outcome.results.size()]));
    };

    for (const Tokens& statement : procedure.statements)
    {
        auto at = statement.begin();
        const auto end = statement.end();
        if (Is(*at, "IF"))
        {
            const auto close = Closing(at + 1, end);
            // A condition that is NULL counts as false, which is what the coalesce is for. A false
            // one skips only the statement behind it.
            if (db.Evaluate("coalesce(" + Join(at + 1, close + 1) + ", 0) <> 0", variables) != Value(std::int64_t{1}))
                continue;
            at = close + 1;
        }
        const auto valueFrom = [&](std::ptrdiff_t offset) { return db.Evaluate(Join(at + offset, end), variables); };

        // The tokens are SET, the name, the equals sign and then the expression, hence the offsets
        // 1 and 3.
        if (Is(*at, "SET"))
            variables[at[1]] = valueFrom(3);
        else if (Is(*at, "RAISERROR"))
            throw SqlError(SqlError::Raised, ToText(valueFrom(1)));
        else if (Is(*at, "EXEC"))
            addResult(db.Run(TranslateQuery(ToText(valueFrom(1)))));
        else if (Is(*at, "RETURN"))
        {
            // A bare RETURN gives 0. Statements after it do not run.
            outcome.returnValue = at + 1 == end ? 0 : static_cast<std::int32_t>(LeadingInteger(ToText(valueFrom(1))));
            break;
        }
        else
        {
            addResult(db.Run(Join(at, end), variables));
            // Adds up over the call: three rows inserted and two updated give 5. A write that
            // changes no row gives 0, while a call without writes leaves the count empty.
            if (Is(*at, "INSERT") || Is(*at, "UPDATE") || Is(*at, "DELETE"))
                outcome.rowsChanged = outcome.rowsChanged.value_or(0) + db.Changes();
        }
    }
    return outcome;
}

} // namespace

World::World(const QString& folder, Content content)
{
    const QDir directory(folder);
    QFile stamp(directory.filePath(STAMP_FILE));
    if (stamp.open(QIODevice::ReadOnly) && stamp.readAll() == ScriptDigest())
    {
        Open(folder);
        return;
    }

    // The stamp goes first, so that a build broken off halfway leaves none and the next start
    // begins again.
    stamp.remove();
    QFile::remove(directory.filePath(ACCOUNT_FILE));
    for (const char* file : FILES)
        QFile::remove(directory.filePath(file));
    Fill(folder, content);
    if (!stamp.open(QIODevice::WriteOnly) || stamp.write(ScriptDigest()) < 0 || !stamp.flush())
        throw std::runtime_error("Cannot write " + stamp.fileName().toStdString());
}

void World::Open(const QString& folder)
{
    for (std::size_t i = 0; i < FILES.size(); ++i)
    {
        // The index gives the numbers 1, 2, 1, 2, so each kind has a first and a second database.
        Sqlite& db = m_connections.emplace_back(OpenFile(folder, FILES[i], static_cast<int>(i % 2 + 1)));
        if (KindOf(static_cast<Database>(i)) == DatabaseKind::Game)
            db.Run("ATTACH @file AS vorn2_db_account; PRAGMA vorn2_db_account.synchronous = OFF; "
                   "PRAGMA vorn2_db_account.journal_mode = MEMORY",
                   {{"@file", QDir(folder).filePath(ACCOUNT_FILE).toStdString()}});
    }
}

void World::Fill(const QString& folder, Content content)
{
    const std::vector<Script>& scripts = Catalog::BuiltIn().scripts;
    // The account tables are made through a connection of their own before Open attaches the file
    // to the game databases.
    Sqlite accounts = OpenFile(folder, ACCOUNT_FILE, 1);
    for (const Script& script : scripts)
        if (script.kind == Script::Schema && script.database == DatabaseKind::Account)
            RunScript(accounts, script);

    Open(folder);
    const auto runAll = [&](std::initializer_list<Script::Kind> kinds) {
        for (const Script& script : scripts)
        {
            if (std::ranges::count(kinds, script.kind) == 0)
                continue;
            // The account database is filled through the first game database, whose rows it can then refer to.
            if (script.database == DatabaseKind::Account && script.kind != Script::Schema)
                RunScript(Connection(Database::Game1), script);
            // KindOf never gives Account, so account scripts do not run here. A game script runs
            // on both game databases.
            for (std::size_t i = 0; i < m_connections.size(); ++i)
                if (KindOf(static_cast<Database>(i)) == script.database)
                    RunScript(m_connections[i], script);
        }
    };
    // All tables exist before any data goes in, so a data script may refer to tables of a later
    // schema script.
    runAll({Script::Schema});
    // Gives the data scripts the numbers 1 to 2000. A temporary view belongs to its connection and
    // is not in the file, so procedures cannot count on it after a restart.
    for (Sqlite& db : m_connections)
        db.Run("CREATE TEMP VIEW numbers AS WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up WHERE n < "
               "2000) "
               "SELECT n FROM up");
    runAll({Script::Data, content == Content::Demo ? Script::Demo : Script::Fixture});
}

Outcome World::Call(Database database, const std::string& procedure, const Row& arguments, bool keep)
{
    // Looked up before BEGIN, so an unknown procedure leaves no transaction open.
    const Procedure& found = Catalog::BuiltIn().Find(procedure, KindOf(database));
    const std::scoped_lock lock(m_lock);
    Sqlite& db = Connection(database);
    db.Run("BEGIN");
    try
    {
        // The arguments are converted inside the try, so one that does not fit ends the
        // transaction too. With keep false the caller still gets the outcome, though its changes
        // are undone.
        Outcome outcome = Execute(db, found, TakeArguments(found, arguments));
        db.Run(keep ? "COMMIT" : "ROLLBACK");
        return outcome;
    }
    catch (const SqlError&)
    {
        db.Run("ROLLBACK");
        throw;
    }
}

ResultSet World::Select(Database database, std::string_view query)
{
    // Run takes the lock, so it must not be held here: std::mutex cannot be locked twice by one
    // thread.
    return AsDeclared(Run(database, TranslateQuery(query)), {});
}

ResultSet World::Run(Database database, std::string_view sql)
{
    const std::scoped_lock lock(m_lock);
    return Connection(database).Run(sql);
}

} // namespace sandbox
