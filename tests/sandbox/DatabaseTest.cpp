/*
 * Checks that the sandbox database behaves as SQL Server does where the tools depend on it: the
 * error numbers for bad calls, widths counted in bytes, text kept byte for byte, Transact-SQL
 * queries and logins by outside programs. Calls go either straight to the World object or through
 * the ODBC driver, and Sql and SqlValue read back what was stored. Refusals are compared by number
 * through ErrorOf, where 0 stands for success.
 */
#include "sandbox/database/Catalog.h"
#include "sandbox/database/Translate.h"
#include "tests/support/SandboxTest.h"

#include <QProcess>

using sandbox::SqlError;

namespace
{

// Only an SqlError is turned into a number. Any other exception passes through and fails the test,
// so it can't be mistaken for a refusal.
int ErrorOf(const std::function<void()>& work)
{
    try
    {
        work();
        return 0;
    }
    catch (const SqlError& error)
    {
        return error.number;
    }
}

class DemoWorldTest : public SandboxTest
{
protected:
    DemoWorldTest() : SandboxTest(sandbox::Content::Demo) {}
};

} // namespace

TEST_F(SandboxTest, IsAsStrictAsSqlServer)
{
    // The numbers are SQL Server's own: 2812 for an unknown procedure, 201 for a missing argument,
    // 8144 for one too many, 8114 for a value that does not convert and 8152 for text that is too
    // long. 256 is one past the largest one-byte number. The Korean text has 11 characters but
    // takes 22 bytes, and the bytes are what counts.
    const std::vector<std::tuple<const char*, sandbox::Row, int>> cases{
        {"vorn_PROCEDURE_080827_0042", {"2"}, 0},
        {"vorn_Nothing", {}, 2812},
        {"vorn_PROCEDURE_080827_0042", {}, 201},
        {"vorn_PROCEDURE_080827_0042", {"2", "2"}, 8144},
        {"vorn_PROCEDURE_080827_0042", {"two"}, 8114},
        {"vorn_PROCEDURE_080827_0042", {std::int64_t{256}}, 8114},
        {"vorn_PROCEDURE_080827_0041", {"가나다라마바사아자차카"}, 8152},
    };
    // The lambda copies the two values under new names, because structured bindings could not be
    // captured directly before C++20.
    for (const auto& [procedure, arguments, error] : cases)
        EXPECT_EQ(ErrorOf([&, name = procedure, values = arguments] {
                      m_sandbox.GetWorld().Call(Database::Game1, name, values);
                  }),
                  error)
            << procedure;
    EXPECT_EQ(ErrorOf([this] { Sql("UPDATE td_Character SET NickName = '가나다라마바사아자차카'"); }), 8152);
}

// These times travel as text of up to 30 bytes in the procedure form, and the procedures declare them so: what is
// sent must be such a text, and the procedure makes the time of it.
TEST_F(SandboxTest, TakesTheTimesThatTravelAsTextAsTextOfThirtyBytes)
{
    // Positions count from 1, as the parameters do in a call, and are lowered by one for the
    // vector below. The database kind is part of the lookup.
    const std::vector<std::tuple<const char*, sandbox::DatabaseKind, std::vector<std::size_t>>> procedures{
        {"vorn_PROCEDURE_080827_0015", sandbox::DatabaseKind::Game, {3, 4, 5}},
        {"vorn_PROCEDURE_080827_0260", sandbox::DatabaseKind::Game, {2, 3}},
        {"vorn_PROCEDURE_080827_0026", sandbox::DatabaseKind::Game, {3, 4}},
        {"vorn_PROCEDURE_080827_0027", sandbox::DatabaseKind::Game, {3, 4}},
        {"vorn_PROCEDURE_080827_0028", sandbox::DatabaseKind::Game, {3, 4}},
        {"vorn_PROCEDURE_080827_0264", sandbox::DatabaseKind::Game, {2, 3}},
        {"vorn_PROCEDURE_080827_0265", sandbox::DatabaseKind::Game, {1, 2}},
        {"vorn_PROCEDURE_080827_0266", sandbox::DatabaseKind::Game, {6, 7, 15, 22}},
        {"vorn_PROCEDURE_080827_0268", sandbox::DatabaseKind::Game, {6, 7, 15, 23}},
        {"vorn_PROCEDURE_080827_0051", sandbox::DatabaseKind::Game, {2, 3}},
        {"vorn_PROCEDURE_080827_0052", sandbox::DatabaseKind::Game, {2, 3}},
        {"vorn_InsertMonthlyArmorEvent", sandbox::DatabaseKind::Game, {2, 3}},
        {"vorn_UpdateStepDeclarationOfWarByAdminTool", sandbox::DatabaseKind::Game, {2}},
        {"vorn_UpdateMSWarStartDeclarationOfWarByAdminTool", sandbox::DatabaseKind::Game, {3}},
        {"vorn_UpdateForbidTimeDeclarationOfWarByAdminTool", sandbox::DatabaseKind::Game, {2, 3}},
        {"vorn_UpdatePollDate", sandbox::DatabaseKind::Game, {1, 2, 3, 4, 5}},
        {"vorn_UpdateRenewalStrategyPointSummonTime", sandbox::DatabaseKind::Game, {2, 3}},
        {"vorn_UpdateRenewalStrategyPointSummonInfo", sandbox::DatabaseKind::Game, {3}},
        {"vorn_PROCEDURE_080827_0269", sandbox::DatabaseKind::Game, {1}},
        {"vorn_UpdateCollectionInfo", sandbox::DatabaseKind::Game, {9}},
        {"vorn_wrk_insert_LevelRanker", sandbox::DatabaseKind::Game, {11}},
        {"vorn_wrkR_insert_LevelRanker_to_WRankingServer", sandbox::DatabaseKind::Ranking, {11}},
    };
    for (const auto& [name, database, positions] : procedures)
    {
        const sandbox::Procedure& procedure = sandbox::Catalog::BuiltIn().Find(name, database);
        for (const std::size_t position : positions)
        {
            const sandbox::SqlType& type = procedure.parameters.at(position - 1).type;
            EXPECT_EQ(type.Name() + std::string("(") + std::to_string(type.width) + ")", "varchar(30)")
                << name << " parameter " << position;
        }
    }

    const auto schedule = [this](const char* last) {
        m_sandbox.GetWorld().Call(
            Database::Game1, "vorn_UpdatePollDate",
            {"20250101 00:00:00.000", "20250103 23:59:59.000", "20250104 00:00:00.000", "20250106 23:59:59.000", last});
    };
    EXPECT_EQ(ErrorOf([&] { schedule("20250107 00:00:00.000"); }), 0);
    EXPECT_THAT(Sql("SELECT VoteEnd, Election FROM td_PollDate"),
                ElementsAre(ElementsAre("2025-01-06 23:59:59", "2025-01-07 00:00:00")));
    // The time itself takes 21 bytes, and ten blanks make it 31, one more than the parameter
    // holds. Trailing blanks are not forgiven. Neither refused call may change the row, so the
    // date of the first call is still there at the end.
    EXPECT_EQ(ErrorOf([&] { schedule("20250107 00:00:00.000          "); }), 8152);
    EXPECT_NE(ErrorOf([&] { schedule("next tuesday"); }), 0);
    EXPECT_THAT(Sql("SELECT Election FROM td_PollDate"), ElementsAre(ElementsAre("2025-01-07 00:00:00")));
}

// SQL Server keeps a varchar's bytes as they came, whether the code page has a character for them or not.
TEST_F(SandboxTest, KeepsTheBytesOfATextThatTheCodePageLacks)
{
    CODBCStatement db;
    Connect(db);
    // A byte that no character begins, a lead byte before a byte that no character ends with, and a lead byte at the
    // end, around characters of the code page.
    const std::string bytes = "A\xFF\x80" + GameText("한") + "\xC9\x41" + GameText("글") + "\xB0";
    // The texts are bound as parameters, so their bytes pass through the driver in both directions
    // and not through the text of a statement.
    ASSERT_TRUE(db.Call("{call dbo.vorn_Insert_AdminAutoNoticeString(?,?,?)}", 1, 1, VarChar<256>(bytes)).Succeeded());
    ASSERT_TRUE(
        db.Call("{call dbo.vorn_Update_AdminAutoNoticeInfo(?,?,?,?)}", 1, 2, 3, VarChar<20>("\xFE\xFF")).Succeeded());

    // NoticeString is the second column, so one column is skipped to reach it. The editor's name
    // further down comes after three.
    const auto notices =
        db.Call("{call dbo.vorn_Load_AdminAutoNoticeString}").Rows<FixedText<256>>([](CDbColumns& bind, auto& text) {
            bind(SkipColumns{}, text);
        });
    ASSERT_TRUE(notices);
    ASSERT_THAT(notices.rows, SizeIs(1));
    EXPECT_EQ(notices.rows[0].View(), bytes);
    const auto editor =
        db.Call("{call dbo.vorn_Load_AdminAutoNoticeInfo}").Row<FixedText<20>>([](CDbColumns& bind, auto& text) {
            bind(SkipColumns{3}, text);
        });
    ASSERT_TRUE(editor.row);
    EXPECT_EQ(editor.row->View(), std::string_view("\xFE\xFF"));

    // Widths count the bytes that came, and the characters among them still compare as text.
    EXPECT_EQ(SqlValue("SELECT datalength(NoticeString) FROM td_AdminAutoNoticeString"), std::to_string(bytes.size()));
    // The lower-case a has to match the stored A, as comparison ignores case, and the odd bytes
    // between the characters must not stop the match.
    EXPECT_EQ(SqlValue("SELECT count(*) FROM td_AdminAutoNoticeString WHERE NoticeString LIKE 'a%한%글%'"), "1");
}

TEST_F(SandboxTest, RunsTransactSqlAndRefusesSqlitesOwnDialect)
{
    // Level is raised as a number before it is converted, so Aria's 82 gives the text 83, and 3661
    // seconds are 1 hour, 1 minute and 1 second. The query also needs TOP, + between texts, a
    // table of another database and NOLOCK with and without a space before its bracket.
    const sandbox::ResultSet result = m_sandbox.GetWorld().Select(
        Database::Game1,
        "SELECT TOP 1 c.CharacterName + '''s ' + CONVERT(VARCHAR(10), c.Level + 1), dbo.vorn_GetHMSFromS(3661) "
        "FROM dbo.td_Character c WITH (NOLOCK), vorn2_db_account.dbo.td_Account a WITH(NOLOCK) "
        "WHERE a.AccountName = c.AccountName AND c.CreatedTime > '20000101 00:00:00.000' ORDER BY c.Level DESC");
    EXPECT_THAT(result.rows, ElementsAre(sandbox::Row{"Aria's 83", "01:01:01"}));

    // LIMIT and || belong to SQLite and not to Transact-SQL. A second statement, a statement that
    // is not a SELECT and an unclosed text are refused with the same syntax error.
    for (const char* query : {"SELECT 1 LIMIT 1", "SELECT 'a' || 'b'", "SELECT 1; DELETE FROM td_Account",
                              "DELETE FROM td_Account", "SELECT 'open"})
        EXPECT_EQ(ErrorOf([&] { sandbox::TranslateQuery(query); }), 102) << query;
}

TEST_F(SandboxTest, TheDriversOwnToolsCanLogIn)
{
    const QString port = QString::number(m_sandbox.GetPorts().database);
    const std::vector<std::pair<QStringList, const char*>> tools{
        {{"tsql", "-H", "127.0.0.1", "-p", port, "-U", "sandbox", "-P", "sandbox", "-D", "vorn2_db_1"}, "\ngo\nquit\n"},
        {{"isql", "-b", "-e", "-k", "DRIVER=FreeTDS;SERVER=127.0.0.1;UID=sandbox;PWD=sandbox;PORT=" + port}, "\n"},
    };
    for (const auto& [command, ending] : tools)
    {
        QProcess tool;
        tool.start(command.first(), command.mid(1));
        tool.write(QByteArray("SELECT NickName FROM td_Character") + ending);
        // Closing the input tells the tool that no more is coming, so that it can end. Without
        // that, waitForFinished could run into its time limit.
        tool.closeWriteChannel();
        ASSERT_TRUE(tool.waitForFinished());
        EXPECT_THAT(tool.readAll().toStdString(), HasSubstr("Skylark"));
    }
}

TEST_F(DemoWorldTest, IsPeopledAndKeptBetweenStarts)
{
    EXPECT_GT(std::stoi(SqlValue("SELECT count(*) FROM td_Character", Database::Game2)), 300);
    Sql("UPDATE td_Character SET Level = 7 WHERE CharacterName = 'Aria'");
    // A second world is opened on the same folder with the same demo content. If a start filled
    // the tables afresh, Aria would have her old level back instead of 7.
    sandbox::World again(m_folder.Path(), sandbox::Content::Demo);
    EXPECT_EQ(
        sandbox::ToText(
            again.Run(Database::Game1, "SELECT Level FROM td_Character WHERE CharacterName = 'Aria'").rows.at(0).at(0)),
        "7");
}
