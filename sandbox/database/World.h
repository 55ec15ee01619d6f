#pragma once

#include "sandbox/database/Catalog.h"
#include "sandbox/database/Sqlite.h"

#include <QString>

#include <mutex>

namespace sandbox
{

/// A game database sees the account database too.
enum class Database
{
    Game1,
    Game2,
    RankingLive,
    RankingTest,
};

enum class Content
{
    Fixture, ///< The few rows that tests start from.
    Demo,
};

/// The databases, kept as files in one folder. Any thread may use it.
class World
{
public:
    /// Makes the databases, unless the folder has those of these very SQL files already.
    World(const QString& folder, Content content);

    /// Runs a procedure in one transaction, which is taken back if it fails or if `keep` is false.
    Outcome Call(Database database, const std::string& procedure, const Row& arguments, bool keep = true);
    /// Runs a Transact-SQL SELECT.
    ResultSet Select(Database database, std::string_view query);
    /// Runs statements in SQLite's own dialect.
    ResultSet Run(Database database, std::string_view sql);

private:
    void Open(const QString& folder);
    void Fill(const QString& folder, Content content);
    Sqlite& Connection(Database database) { return m_connections[static_cast<std::size_t>(database)]; }

    std::mutex m_lock;
    std::vector<Sqlite> m_connections; ///< In the order of Database.
};

} // namespace sandbox
