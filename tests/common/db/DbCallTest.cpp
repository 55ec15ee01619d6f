/*
 * Runs calls through CODBCStatement and CVornDBHelper against the sandbox and checks the arguments
 * that arrive, the rows that return and what failures report. The fixtures build on each other:
 * one connected statement, then a table of 20,000 monsters, then a comparison that reads this
 * table in a single loop and again with reading ahead. For that comparison the ODBC functions
 * SQLFetch and SQLFreeStmt are replaced in this executable and report to a hook while one exists.
 * Faults and table changes must be arranged before the call they are to affect.
 */
#include "common/db/VornDBHelper.h"
#include "common/util/SystemLogManager.h"
#include "tests/support/SandboxTest.h"

#include <dlfcn.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sql.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

namespace
{

class DbCallTest : public SandboxTest
{
protected:
    // Tests start with a connected statement; those about logging in call Init on it again.
    DbCallTest() { Connect(m_db); }

    // Gives an Ok result without a row for an unknown name. Many tests call it last, to see
    // whether the statement still works after what they did to it.
    DbRow<SCHARACTER> Load(const char* name)
    {
        return m_db.Call("{call dbo.vorn_admin_GetCharacterByCharacterName(?)}", VarChar<20>(name))
            .Row<SCHARACTER>(CVornDBHelper::BindCharacterColumns);
    }

    CODBCStatement m_db;
    CLocalization m_localization;
};

} // namespace

TEST(ConnectionString, QuotesWhatCouldAddAKeyword)
{
    // The text is compared exactly, down to its tabs. Without a configured driver the port follows
    // the address after a comma; the named driver below gets a PORT of its own.
    EXPECT_EQ(CODBCStatement::ConnectionString({}, {"10.0.0.5", 1433, "game", "tool", "secret"}),
              "DRIVER={SQL "
              "Server};SERVER=10.0.0.5;ADDRESS=10.0.0.5,1433;\t\t\t\t\t\t\t\tNETWORK=DBMSSOCN;UID=tool;PWD=secret;"
              "DATABASE=game");
    // The password's closing brace is doubled and the whole put in braces: x};UID=sa becomes
    // {x}};UID=sa}. Unquoted, its semicolon would end the password and UID=sa would count as a
    // second login name.
    EXPECT_EQ(CODBCStatement::ConnectionString({"FreeTDS", "A=b"}, {"host", 9, "game", "tool", "x};UID=sa"}),
              "DRIVER={FreeTDS};SERVER=host;PORT=9;UID=tool;PWD={x}};UID=sa};DATABASE=game;A=b");
}

TEST_F(DbCallTest, ARefusedLoginIsDiagnosedWithoutTheLoginOrThePassword)
{
    DatabaseAddress address = m_settings.deployment.serverGroups[0].database;
    // Both words are unlikely to occur in a diagnosis by chance, so finding either one in the
    // output means that it was copied from the login data.
    address.login = "ranker";
    address.password = "hunter2";
    const CDebugCapture debug;
    EXPECT_FALSE(m_db.Init(m_settings.deployment.odbc, address));
    // 18456 is SQL Server's error number for a failed login.
    EXPECT_THAT(debug.Text(), HasSubstr("pfNativeError = 18456"));
    EXPECT_THAT(debug.Text(), Not(HasSubstr("ranker")));
    EXPECT_THAT(debug.Text(), Not(HasSubstr("hunter2")));
    // The fixture had connected this statement. After the refused Init it must not go on using
    // that earlier connection.
    EXPECT_EQ(Load("Aria").status, DbStatus::CallFailed);
}

TEST_F(DbCallTest, ADatabaseThatNeverAnswersIsGivenUpAfterTheLoginTimeOut)
{
    // The kernel completes the connection, and nobody ever reads from it.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the kernel choose a free port, which getsockname reads back into the same
    // structure for the address below.
    sockaddr_in endpoint{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof(endpoint);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&endpoint), size), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&endpoint), &size), 0);

    DatabaseAddress address = m_settings.deployment.serverGroups[0].database;
    address.port = ntohs(endpoint.sin_port);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(m_db.Init(m_settings.deployment.odbc, address));
    // Without a time-out Init would wait as long as the listener is open; the limit is an upper
    // bound, not the time-out itself.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
    // Closed only after Init has returned, since closing it sooner would end the attempt by
    // itself.
    close(listener);
}

TEST_F(DbCallTest, TheTypeOfAnArgumentPicksItsSqlTypeAndTextItsDeclaredWidth)
{
    const CDebugCapture debug;
    // Unsigned values travel in signed SQL types with their bits unchanged: 0xF000 is 61440 -
    // 65536 = -4096, and 0xFFFFFFFE is -2. A byte of 200 stays 200, as tinyint has no sign.
    // Binary<4> fills two bytes up with zeros, and the tuple spreads over two parameters, which
    // makes fourteen in all.
    EXPECT_FALSE(m_db.Call("{call dbo.vorn_None(?,?,?,?,?,?,?,?,?,?,?,?,?,?)}", true, std::uint8_t{200},
                           std::uint16_t{0xF000}, 0xFFFFFFFEU, std::int64_t{1} << 40, 0.1F, 0.25,
                           VarChar<20>(GameText("한'글")), VarChar<2000>(NameText()),
                           GameDateTime(2010, 4, 28, 15, 30, 59), Timestamp<0>{GameDateTime(2010, 4, 28, 15, 30, 59)},
                           Binary<4>(Hex("00 FF")), std::tuple(std::optional<int>(), -1))
                     .Succeeded());
    // The procedure does not exist, yet the sandbox notes the call with its arguments. The quote
    // inside the Korean text arrives as it is, because the text is bound and not pasted into the
    // statement.
    EXPECT_THAT(Calls(), ElementsAre("vorn_None(bit 1, tinyint 200, smallint -4096, int -2, bigint 1099511627776, "
                                     "real 0.1, float 0.25, '한'글', '', datetime 2010-04-28 15:30:59, "
                                     "datetime 2010-04-28 15:30:59, binary 0x00FF0000, NULL, int -1)"));
    std::vector<std::string> declared;
    const auto calls = m_sandbox.GetJournal().Calls(); // A copy, which the loop below must outlive.
    // The declared types show what the values alone cannot: the empty text is still varchar(2000),
    // and the NULL still an int.
    for (const sandbox::Argument& argument : calls.at(0).arguments)
        declared.push_back(argument.declared);
    // The driver declares every timestamp with seven digits of fraction, whatever digits it is bound with.
    EXPECT_THAT(declared, ElementsAre("bit", "tinyint", "smallint", "int", "bigint", "real", "float", "varchar(20)",
                                      "varchar(2000)", "datetime2(7)", "datetime2(7)", "binary(4)", "int", "int"));
    EXPECT_THAT(debug.Text(), HasSubstr("Query Exec FAILED: {call dbo.vorn_None("));
    // 2812 is SQL Server's number for a stored procedure that it cannot find.
    EXPECT_THAT(debug.Text(), HasSubstr("pfNativeError = 2812"));
}

TEST_F(DbCallTest, AValueLongerThanItsParameterFailsTheCallAndIsNeverCut)
{
    const CDebugCapture debug;
    // Four bytes for a parameter of three, and below two for one of one. Both fail at binding, so
    // the sandbox sees no call at all.
    EXPECT_FALSE(m_db.Call("{call dbo.vorn_admin_GetCharacterByCharacterName(?)}", VarChar<3>("abcd")).Succeeded());
    EXPECT_FALSE(m_db.Call("{call dbo.vorn_None(?)}", Binary<1>(Hex("00 FF"))).Succeeded());
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_THAT(debug.Text(), HasSubstr("Query Bind FAILED: {call dbo.vorn_admin_GetCharacterByCharacterName(?)}"));
    // A value as long as its parameter goes whole.
    EXPECT_TRUE(m_db.Call("{call dbo.vorn_admin_GetCharacterByCharacterName(?)}", VarChar<3>("abc")).Succeeded());
    EXPECT_THAT(Calls(), ElementsAre("vorn_admin_GetCharacterByCharacterName('abc')"));
}

TEST_F(DbCallTest, AWholeTextKeepsAllItsFieldsBytesOrFailsTheFetch)
{
    // The guild's name, a column of 30 bytes, into a field of 20.
    const auto load = [this](const std::string& name) {
        // The row is rewritten for each name, and the last one stored stays for the checks that
        // follow.
        Sql("UPDATE td_Guild SET GuildName = '" + name + "' WHERE UniqueNumber = 1");
        return m_db.Call("{call dbo.vorn_PROCEDURE_080827_0017(?,?)}", VarChar<30>(""), 1)
            .Row<NameText>([](CDbColumns& bind, NameText& field) { bind(SkipColumns{}, Whole(field)); });
    };
    // The Korean character takes two bytes in the game's encoding, so 18 + 2 fills the field
    // exactly. After 19 letters it makes 21 and no longer fits.
    for (const std::string& name : {std::string(20, 'w'), std::string(18, 'w') + "별", std::string(3, 'w')})
    {
        const auto loaded = load(name);
        ASSERT_TRUE(loaded && loaded.row) << name;
        EXPECT_EQ(loaded.row->View(), GameText(name));
    }
    // The failure names what did not fit, in the result and in the debug output alike.
    for (const auto& [name, misfit] : {std::pair{std::string(21, 'w'), "21 bytes, field 20 bytes"},
                                       std::pair{std::string(19, 'w') + "별", "21 bytes, field 20 bytes"},
                                       std::pair{std::string(30, 'w'), "30 bytes, field 20 bytes"}})
    {
        const CDebugCapture debug;
        const auto loaded = load(name);
        EXPECT_EQ(loaded.status, DbStatus::FetchFailed) << name;
        const std::string line =
            "GuildName does not fit: " + std::string(misfit) + " (dbo.vorn_PROCEDURE_080827_0017, row 1, column 2)";
        EXPECT_EQ(loaded.misfit, line);
        EXPECT_THAT(debug.Text(), HasSubstr("(column 2 does not fit)\r\n" + line + "\n"));
        // A result that carries a misfit adds it to the message on a line of its own; one without,
        // as tested below, leaves the message alone.
        EXPECT_EQ(WithMisfit("Error", loaded), "Error\n" + line);
    }
    EXPECT_EQ(WithMisfit("Error", load(std::string(20, 'w'))), "Error");

    // What is only shown is cut, as before.
    const auto shown = m_db.Call("{call dbo.vorn_PROCEDURE_080827_0017(?,?)}", VarChar<30>(""), 1)
                           .Row<NameText>([](CDbColumns& bind, NameText& field) { bind(SkipColumns{}, field); });
    // The stored name is still the 20 letters of the last load. Bound without Whole, a field of 20
    // bytes gives back 19 of them and the fetch succeeds.
    EXPECT_EQ(shown.row.value().View(), std::string(19, 'w'));
}

TEST_F(DbCallTest, AFailureIsDumpedRecordByRecord)
{
    const CDebugCapture debug;
    EXPECT_FALSE(m_db.Call("{call dbo.vorn_None}").Succeeded());
    // The first record must follow the headline directly, with the state before the native error,
    // as the texts are matched across the line breaks.
    EXPECT_THAT(debug.Text(), HasSubstr("Query Exec FAILED: {call dbo.vorn_None}\n\tszSqlState    = 42000\n"
                                        "\tpfNativeError = 2812\n"));
    EXPECT_THAT(debug.Text(), HasSubstr("\tSSrvrLine     = 1\n"));
}

TEST_F(DbCallTest, GivesTheReturnValue)
{
    // Starts at 0, so the 0x100 can come only from the value bound to the leading "? =".
    std::int32_t authority = 0;
    EXPECT_TRUE(
        m_db.Call("{? = call dbo.preserver_LogIn(?,?)}", ReturnValue{authority}, VarChar<20>("gm"), VarChar<20>("gm"))
            .Succeeded());
    EXPECT_EQ(authority, 0x100);
}

TEST_F(DbCallTest, NullCarriesNothingOverAndTopBitsSurvive)
{
    // The NULLs are put in the row after 7100001, whose ReqUnitKind has all bits set. If the bound
    // fields were not cleared between rows, 7100002 would show 0xFFFF instead of 0.
    Sql("UPDATE ti_Item SET Description = NULL, ReqUnitKind = NULL WHERE ItemNum = 7100002");
    // The database holds -1, and the unsigned fields must get all their bits: 0xFFFFFFFF in 32 and
    // UINT64_MAX in 64.
    Sql("UPDATE ti_Item SET Column79 = -1, ItemAttribute = -1 WHERE ItemNum = 7100001");
    ItemMap items;
    ASSERT_TRUE(CVornDBHelper::LoadItemInfo(m_db, items, m_localization));
    EXPECT_EQ(items[7100001].ReqUnitKind, 0xFFFF);
    EXPECT_EQ(items[7100001].Column79, 0xFFFFFFFF);
    EXPECT_EQ(items[7100001].ItemAttribute, UINT64_MAX);
    EXPECT_EQ(items[7100002].Description.View(), "");
    EXPECT_EQ(items[7100002].ReqUnitKind, 0);
    EXPECT_EQ(items[7100002].WeaponCount, 1000);
}

TEST_F(DbCallTest, EveryFailureIsToldApartAndLeavesAKnownState)
{
    // Makes a new call each time, since a result is used up by reading it.
    const auto monsters = [this] { return m_db.Call("{call dbo.vorn_PROCEDURE_080827_0062}"); };
    FailCall("vorn_PROCEDURE_080827_0062");
    EXPECT_EQ(monsters().Rows<std::int32_t>().status, DbStatus::CallFailed);

    FailCall("vorn_PROCEDURE_080827_0062", Fault::FailAfterRows);
    const CDebugCapture debug;
    const auto partial = monsters().Rows<std::int32_t>();
    EXPECT_EQ(partial.status, DbStatus::FetchFailed);
    // The row that came before the error is kept with the failed result, so callers must look at
    // the status and not at whether there are rows.
    EXPECT_THAT(partial.rows, ElementsAre(2000100));
    EXPECT_THAT(debug.Text(), HasSubstr("Query Fetch FAILED: {call dbo.vorn_PROCEDURE_080827_0062} (after 1 rows)\n"
                                        "\tszSqlState    = "));

    FailCall("vorn_PROCEDURE_080827_0062", Fault::FailAfterRows);
    // Succeeded reads the result as well, so an error that follows the rows is not missed by
    // callers who want none of them.
    EXPECT_FALSE(monsters().Succeeded());
    m_sandbox.GetJournal().Inject({.kind = Fault::FailAfterRows, .rows = 0});
    EXPECT_FALSE(monsters().Rows<std::int32_t>());
    // The stored 2000100 exceeds 32767, the largest value of 16 bits, so the fetch fails rather
    // than deliver a shortened number.
    EXPECT_EQ(monsters().Rows<std::int16_t>().status, DbStatus::FetchFailed);
    // Skipping 57 columns makes the 58th the one to bind, and this too must end as a failed fetch.
    EXPECT_EQ((monsters().Rows<int>([](CDbColumns& bind, int& row) { bind(SkipColumns{57}, row); }).status),
              DbStatus::FetchFailed);

    EXPECT_EQ(Load("Aria").row.value().GuildName.View(), GameText("푸른하늘"));
    const auto nobody = Load("Nobody");
    // Finding nobody is a success with an empty row, which callers can tell from a failed call.
    EXPECT_TRUE(nobody && !nobody.row);

    // The second load fails like the first: a lost connection is not quietly made again.
    FailCall("", Fault::DropConnection);
    EXPECT_FALSE(Load("Aria"));
    EXPECT_FALSE(Load("Aria"));
}

TEST_F(DbCallTest, AReleasedConnectionStaysReleased)
{
    FailCall("vorn_Reset_All_InfinityImpute");
    // Unlike Call, this gives up the connection when the call fails, which the next load then
    // meets.
    EXPECT_FALSE(m_db.CallOrRelease("{call dbo.vorn_Reset_All_InfinityImpute}").Succeeded());
    const CDebugCapture debug;
    EXPECT_FALSE(Load("Aria"));
    // The headline stands alone, without any diagnosis records. The journal holds just the failed
    // reset, so the load did not reach the sandbox.
    EXPECT_EQ(debug.Text(), "Query Exec FAILED: {call dbo.vorn_admin_GetCharacterByCharacterName(?)}\n");
    EXPECT_THAT(Calls(), SizeIs(1));
}

TEST_F(DbCallTest, ItemsAreLocalizedAndKeyedByWholeCharacters)
{
    ASSERT_TRUE(m_localization.LoadConfiguration("localization", 1));
    // After 31 one-byte letters the first Korean character would take bytes 32 and 33. The name
    // and key expected below stop after the letters, with no half character, and go on with the
    // item's number.
    const std::string start(31, 'a');
    Sql("INSERT INTO ti_Item (ItemNum, ItemName) VALUES (1234, '" + start + "가나')");
    ItemMap items;
    ItemNameMap byName;
    const CDebugCapture debug;
    const DbResult loaded = CVornDBHelper::LoadItemInfo(m_db, items, m_localization, &byName);
    // The count must agree with the map, so no two rows may have fallen on the same item number.
    EXPECT_EQ(loaded.rowCount, std::ssize(items));
    EXPECT_EQ(items[7101904].ItemName.View(), "Starlight Ore");
    EXPECT_EQ(byName.at(start + " 1234").ItemName.View(), start + " 1234");
    EXPECT_THAT(debug.Text(), HasSubstr("non-existing error, ItemNum(1234)"));

    // Made afterwards from the items, the map is the same.
    const ItemNameMap later = CVornDBHelper::IndexItemsByName(items);
    ASSERT_EQ(later.size(), byName.size());
    for (const auto& [key, item] : byName)
        EXPECT_EQ(std::tuple(later.at(key).ItemNum, later.at(key).ItemName.View(), later.at(key).Description.View(),
                             later.at(key).Kind),
                  std::tuple(item.ItemNum, item.ItemName.View(), item.Description.View(), item.Kind))
            << key;
}

TEST_F(DbCallTest, ReferenceDataLandsInItsFields)
{
    // The columns lie far apart, so a binding that slips by one place on the way shows in the
    // later ones. 258 does not fit a byte and arrives as 258 - 256 = 2.
    Sql("UPDATE ti_Monster SET Column24 = 258, Column44 = 44, Column55 = 'last'; UPDATE ti_RareItemInfo SET Column9 = "
        "9, Column31 = 31");
    MonsterList monsters;
    ASSERT_TRUE(CVornDBHelper::LoadMonsterInfo(m_db, monsters, m_localization));
    EXPECT_EQ(std::tuple(monsters[0].Column24, monsters[0].Column44, monsters[0].Column55.View()),
              std::tuple(2, 44, "last"));

    RareMap rares;
    ASSERT_TRUE(CVornDBHelper::LoadRareItemInfo(m_db, rares, m_localization));
    EXPECT_EQ(std::tuple(rares[1].Column9, rares[1].DesParameter[1], rares[1].Column31), std::tuple(9, 71, 31));

    std::vector<ChannelingServerRecord> servers;
    ASSERT_TRUE(CVornDBHelper::GetChannelingServerInfo(m_db, servers));
    EXPECT_EQ(servers.at(1).ServerCode, 'B');
}

TEST_F(DbCallTest, AnEnchantFetchThatFailsIsLoggedWithTheFetchsReturnCode)
{
    ASSERT_TRUE(g_SystemLogManager.InitLogManager("Helper"));
    EnchantMap enchants;
    FailCall("vorn_PROCEDURE_080827_0057", Fault::FailAfterRows);
    // The returned count is 0 although one enchant has already gone into the map; the log line
    // below names that one as ObjectCount.
    EXPECT_EQ(CVornDBHelper::LoadEnchantInfo(m_db, enchants).rowCount, 0);
    // The log is closed before it is read, so that its last line is sure to be in the file.
    g_SystemLogManager.CloseFile();
    EXPECT_THAT(enchants, SizeIs(1));
    const QStringList logs = QDir("resultLog").entryList({"Helper_*"}, QDir::Files);
    ASSERT_THAT(logs, SizeIs(1));
    // The fetch gives SQL_ERROR, -1, which a printf shows as an int.
    EXPECT_THAT(
        ReadFile("resultLog/" + logs[0]),
        testing::EndsWith("[ERROR] CVornDBHelper::LoadEnchantInfo# error !! ObjectCount(1) ret(0xFFFFFFFF) \r\n"));

    // The same map is filled again after the failure, and now gets more than the one entry.
    ASSERT_TRUE(CVornDBHelper::LoadEnchantInfo(m_db, enchants));
    EXPECT_THAT(enchants, SizeIs(testing::Gt(1)));
}

TEST_F(DbCallTest, ARepeatedNameFindsTheFirstAndAFractionOfASecondIsDropped)
{
    // Gives code 9001 the same name as code 1. The map by code keeps both, while the map by name
    // must lead to the first, code 1.
    Sql("INSERT INTO ti_RareItemInfo (RareCode, RareName) SELECT 9001, RareName FROM ti_RareItemInfo WHERE RareCode = "
        "1");
    RareMap rares;
    RareNameMap byName;
    ASSERT_TRUE(CVornDBHelper::LoadRareItemInfo(m_db, rares, m_localization, &byName));
    ASSERT_EQ(rares.at(9001).RareName, rares.at(1).RareName);
    EXPECT_EQ(byName.at(rares.at(1).RareName.String()).RareCode, 1);

    // Rounding 15:30:59.997 to a whole second would move it to 15:31:00, so the expected 59 proves
    // that the fraction is cut.
    Sql("DELETE FROM td_EventMonster; INSERT INTO td_EventMonster (EventMonsterUID, StartTime, EndTime) "
        "VALUES (5, '2010-04-28 15:30:59.997', '2010-04-29 00:00:00')");
    // One element is there beforehand. The loader adds behind it and does not clear the list, so
    // the stored event is at index 1.
    std::vector<EventMonsterRecord> events(1);
    ASSERT_TRUE(CVornDBHelper::LoadEventMonster(events, m_db));
    ASSERT_THAT(events, SizeIs(2));
    EXPECT_EQ(events[1].StartTime, GameDateTime(2010, 4, 28, 15, 30, 59));
}

namespace
{

struct Monster
{
    std::int32_t kind = 0;
    std::string name;
    std::uint8_t grade = 0;
    std::int32_t size = 0;
};

// The order of the arguments is the order of the result's columns, from the first to the fourth.
void BindMonster(CDbColumns& bind, Monster& monster)
{
    bind(monster.kind, monster.name, monster.grade, monster.size);
}

/// Long enough that most of it is read ahead, in many batches, with every seventh row NULL but for its number.
constexpr int MONSTERS = 20'000;

class LongResultTest : public DbCallTest
{
protected:
    // Counts n from 1 to 20,000 in SQL. Row 207 gets "Monster 207", grade 207 % 200 = 7 and size
    // 207, while row 14, a multiple of 7, has NULL as name and grade. The remainder by 200 keeps
    // grades within a byte.
    LongResultTest()
    {
        Sql(Format("DELETE FROM ti_Monster; WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up WHERE n < "
                   "%d) INSERT INTO ti_Monster (MonsterUnitKind, MonsterName, Column3, Column4) SELECT n, iif(n %% 7 = "
                   "0, NULL, 'Monster ' || n), iif(n %% 7 = 0, NULL, n %% 200), n FROM up",
                   MONSTERS));
    }

    CDbCall Monsters() { return m_db.Call("{call dbo.vorn_PROCEDURE_080827_0062}"); }

    // Has to mirror the SQL above: a change to one of them needs the same change in the other.
    static Monster Expected(int kind)
    {
        if (kind % 7 == 0)
            return {kind, "", 0, kind};
        return {kind, "Monster " + std::to_string(kind), static_cast<std::uint8_t>(kind % 200), kind};
    }

    /// The number of the first row that is not as stored, or 0.
    static int FirstWrongRow(const std::vector<Monster>& monsters)
    {
        // Row i must hold number i + 1, so a lost, doubled or exchanged row is found as well as a
        // wrong value. An empty list also gives 0, which is why callers check the size separately.
        for (std::size_t i = 0; i < monsters.size(); ++i)
        {
            const Monster expected = Expected(static_cast<int>(i) + 1);
            const Monster& got = monsters[i];
            if (got.kind != expected.kind || got.name != expected.name || got.grade != expected.grade ||
                got.size != expected.size)
                return static_cast<int>(i) + 1;
        }
        return 0;
    }
};

} // namespace

TEST_F(LongResultTest, ArrivesWholeAndInOrderOnTheCallersThreadWithNothingCarriedOver)
{
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<Monster> monsters;
    int elsewhere = 0;
    const DbResult result = Monsters().ForEach<Monster>(BindMonster, [&](Monster& monster) {
        // Counts visits made on a thread other than the caller's. A plain int is enough while the
        // count is the expected 0.
        elsewhere += std::this_thread::get_id() != caller;
        // Takes the text out of the row it is handed, so a later row must not rely on what the
        // visit leaves behind.
        monsters.push_back(std::move(monster));
    });
    ASSERT_TRUE(result);
    EXPECT_EQ(result.rowCount, MONSTERS);
    EXPECT_EQ(elsewhere, 0);
    ASSERT_THAT(monsters, SizeIs(MONSTERS));
    EXPECT_EQ(FirstWrongRow(monsters), 0);

    // The statement is left as a short result finds it.
    EXPECT_EQ(Load("Aria").row.value().GuildName.View(), GameText("푸른하늘"));
}

TEST_F(LongResultTest, AFailureFarIntoItKeepsTheRowsBeforeIt)
{
    // rowsKept is both the count reported and the number of rows returned, all of which must be
    // correct.
    struct Case
    {
        const char* what;
        std::function<void()> arrange;
        int rowsKept;
        const char* told;
    };
    // 1099511627776 is 2 to the power of 40, too large for 32 bits, and at row 2500 it leaves 2499
    // rows. This case comes last because its change stays in the table: put first, it would stop
    // the other one before its 3000 rows.
    const std::vector<Case> cases = {
        {"the server fails", [&] { m_sandbox.GetJournal().Inject({.kind = Fault::FailAfterRows, .rows = 3000}); }, 3000,
         "(after 3000 rows)"},
        {"a number does not fit",
         [&] { Sql("UPDATE ti_Monster SET Column4 = 1099511627776 WHERE MonsterUnitKind = 2500"); }, 2499,
         "(column 4 does not fit)\r\nColumn4 does not fit: 1099511627776, field 32 bits "
         "(dbo.vorn_PROCEDURE_080827_0062, row 2500, column 4)\n"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        test.arrange();
        const CDebugCapture debug;
        const auto result = Monsters().Rows<Monster>(BindMonster);
        EXPECT_EQ(result.status, DbStatus::FetchFailed);
        EXPECT_EQ(result.rowCount, test.rowsKept);
        ASSERT_THAT(result.rows, SizeIs(test.rowsKept));
        EXPECT_EQ(FirstWrongRow(result.rows), 0);
        EXPECT_THAT(debug.Text(), HasSubstr(test.told));
    }
}

TEST_F(LongResultTest, AVisitThatThrowsStopsTheReadingAndLeavesTheStatementUsable)
{
    int visited = 0;
    // The exception must pass through the reading call to the caller unchanged. The count
    // afterwards shows that no further row was visited.
    EXPECT_THROW((void)Monsters().ForEach<Monster>(BindMonster,
                                                   [&](const Monster& /*monster*/) {
                                                       if (++visited == 5000)
                                                           throw std::runtime_error("full");
                                                   }),
                 std::runtime_error);
    EXPECT_EQ(visited, 5000);

    // The same statement reads the whole table again, so the abandoned result must have been
    // closed.
    const auto again = Monsters().Rows<Monster>(BindMonster);
    ASSERT_TRUE(again);
    EXPECT_EQ(FirstWrongRow(again.rows), 0);
    EXPECT_THAT(again.rows, SizeIs(MONSTERS));
}

namespace
{

/// The sandbox sends no information with a row, nor does it fetch slowly, so the driver's fetch is wrapped: while a
/// test has it in hand, it counts what it fetches and on which threads, and can say that a row came with information.
class CFetchHook
{
public:
    struct Plan
    {
        std::vector<int> infoRows; ///< Counted from 1, from the hook's making.
        bool infoOnEveryRow = false;
        /// On threads other than the one that made the hook.
        std::chrono::microseconds slowness{0};
        /// Inside the first fetch that finds no more rows, before it returns.
        std::function<void()> atTheEnd;
        /// Inside the first closing of a cursor, before it closes.
        std::function<void()> atTheClose;
    };

    // The hook announces itself in the body, when its members are all built, because a fetch on
    // another thread may use it at once. There is one place for a hook: a second would displace
    // the first, and the end of either empties it.
    explicit CFetchHook(Plan plan) : m_plan(std::move(plan)), m_caller(std::this_thread::get_id())
    {
        s_active.store(this);
    }
    // A fetch that starts later passes straight through. The reading that uses the hook must be
    // over by now, since a fetch may hold this pointer while it works.
    ~CFetchHook() { s_active.store(nullptr); }
    CFetchHook(const CFetchHook&) = delete;
    CFetchHook& operator=(const CFetchHook&) = delete;

    static SQLRETURN Fetched(SQLRETURN result)
    {
        CFetchHook* hook = s_active.load();
        return hook ? hook->Saw(result) : result;
    }

    static void Closing()
    {
        CFetchHook* hook = s_active.load();
        // The flag is set before the callback runs, so a closing that the callback itself brings
        // about does not call it again.
        if (hook && hook->m_plan.atTheClose && !hook->m_closed.exchange(true))
            hook->m_plan.atTheClose();
    }

    int Fetches() const { return m_fetches.load(); }
    std::size_t Threads() const
    {
        // Threads that read ahead may still be adding themselves while a test asks for the count.
        const std::scoped_lock guard(m_lock);
        return m_threads.size();
    }

private:
    // Runs after the real fetch, on the thread that made it, and returns the code that the caller
    // will see.
    SQLRETURN Saw(SQLRETURN result)
    {
        ++m_fetches;
        {
            const std::scoped_lock guard(m_lock);
            m_threads.insert(gettid()); // Unlike a std::thread::id, not used again by the next thread.
        }
        // Only threads that read ahead are slowed, so the caller keeps up with them and they stay
        // just ahead.
        if (m_plan.slowness.count() && std::this_thread::get_id() != m_caller)
            std::this_thread::sleep_for(m_plan.slowness);
        // The callback runs before the end of the rows is passed on, so the reading call is not
        // yet done. The exchange keeps a fetch made within it from starting it again.
        if (result == SQL_NO_DATA && m_plan.atTheEnd && !m_ended.exchange(true))
            m_plan.atTheEnd();
        // Errors and the end of the rows go through as they are and do not count as rows.
        if (result != SQL_SUCCESS)
            return result;
        // The count runs on across statements and result sets, so the numbers in infoRows refer to
        // the whole life of the hook.
        const int row = ++m_rows;
        return m_plan.infoOnEveryRow || std::ranges::count(m_plan.infoRows, row) ? SQL_SUCCESS_WITH_INFO : result;
    }

    static inline std::atomic<CFetchHook*> s_active = nullptr;
    const Plan m_plan;
    const std::thread::id m_caller;
    std::atomic<int> m_fetches = 0;
    std::atomic<int> m_rows = 0;
    std::atomic<bool> m_ended = false;
    std::atomic<bool> m_closed = false;
    mutable std::mutex m_lock;
    std::set<pid_t> m_threads;
};

} // namespace

// The executable's own comes before the driver manager's, for every caller in it.
extern "C" SQLRETURN SQL_API SQLFetch(SQLHSTMT statement)
{
    using Fetch = SQLRETURN SQL_API (*)(SQLHSTMT);
    // RTLD_NEXT looks behind this executable, where the driver manager's function lies; calling
    // SQLFetch by name would come back here. The lookup is made once and kept.
    static const auto fetch = reinterpret_cast<Fetch>(dlsym(RTLD_NEXT, "SQLFetch"));
    return CFetchHook::Fetched(fetch(statement));
}

extern "C" SQLRETURN SQL_API SQLFreeStmt(SQLHSTMT statement, SQLUSMALLINT option)
{
    using FreeStatement = SQLRETURN SQL_API (*)(SQLHSTMT, SQLUSMALLINT);
    static const auto freeStatement = reinterpret_cast<FreeStatement>(dlsym(RTLD_NEXT, "SQLFreeStmt"));
    // Other options leave the cursor open and go straight on. The callback runs before the real
    // call, while the cursor is still there.
    if (option == SQL_CLOSE)
        CFetchHook::Closing();
    return freeStatement(statement, option);
}

namespace
{

/// A monster whose move can be made to throw, which a visit and the thread that reads ahead both do.
struct TracedMonster
{
    // The number of the monster whose move throws, or 0 for none. It is atomic because the test
    // sets it while other threads may do the moving.
    static inline std::atomic<int> s_throwOnMoving = 0;

    std::int32_t kind = 0;
    std::string name;
    std::int32_t size = 0;

    TracedMonster() = default;
    TracedMonster(const TracedMonster&) = default;
    TracedMonster(TracedMonster&& other) : kind(other.kind), name(std::move(other.name)), size(other.size)
    {
        // Empty monsters have kind 0, which would equal the switched-off setting, so they are left
        // out. The name has already been taken from the other monster when this throws.
        if (kind != 0 && kind == s_throwOnMoving.load())
            throw std::runtime_error("moving threw");
    }
    TracedMonster& operator=(const TracedMonster&) = default;
    // Assignment does not throw, so code that assigns a row rather than constructs one is not
    // tested by this type.
    TracedMonster& operator=(TracedMonster&&) = default;
    ~TracedMonster() = default;
};

/// No thread can be started while it lives: each asks for more stack than there is room for.
class CNoThreads
{
public:
    // The defaults apply to the whole process and reach std::thread, which sets no attributes of
    // its own. A stack of 2 to the power of 60 bytes cannot be had, so creating a thread fails
    // until the saved defaults return.
    CNoThreads()
    {
        pthread_getattr_default_np(&m_before);
        pthread_attr_t huge;
        pthread_attr_init(&huge);
        pthread_attr_setstacksize(&huge, std::size_t{1} << 60);
        pthread_setattr_default_np(&huge);
        pthread_attr_destroy(&huge);
    }
    ~CNoThreads()
    {
        pthread_setattr_default_np(&m_before);
        pthread_attr_destroy(&m_before);
    }
    CNoThreads(const CNoThreads&) = delete;
    CNoThreads& operator=(const CNoThreads&) = delete;

private:
    pthread_attr_t m_before{};
};

// Reads the same rows with ForEachWhile and with ForEach and compares all that a caller could
// notice. A new case needs an entry in a test's list, and a new kind of disturbance also a value
// in Visit and a branch in Read.
class ReadAheadTest : public LongResultTest
{
protected:
    // What the visit does at the 5000th row, well inside a result that is read in batches.
    enum class Visit
    {
        Keeps,
        Throws,
        CallsTheStatement,
        CallsItFromAnotherThread,
        // What an event loop that a visit runs could do to the statement: a window closed from a box destroys it.
        ConnectsItAgain,
        CleansIt,
        DestroysIt,
        CleansItFromAnotherThread,
        DestroysItFromAnotherThread,
    };

    // The defaults describe an undisturbed reading of all 20,000 rows, so a case names just what
    // differs.
    struct Case
    {
        const char* what;
        std::function<void()> arrange = [] {}; ///< Before each of the two runs.
        CFetchHook::Plan fetches{};
        Visit visit = Visit::Keeps;
        int throwOnMoving = 0;
        bool noThreads = false;
        bool twoResults = false;
        // What both give.
        const char* thrown = "";
        DbStatus status = DbStatus::Ok;
        int rowsKept = MONSTERS;
        /// What the reading call's failure names as having come while its rows were read.
        const char* cameMeanwhile = "";
    };

    // When something is thrown, status and rowCount keep these starting values, since no result
    // came back to replace them.
    struct Outcome
    {
        DbStatus status = DbStatus::CallFailed;
        int rowCount = -1;
        short returnCode = 0;
        std::string thrown;
        std::vector<std::pair<int, std::string>> rows;
        // Starts as Ok, so a refused inner call leaves a visible trace.
        DbStatus innerCall = DbStatus::Ok;
        std::string debug;
        std::size_t threads = 0;
    };

    /// Rows of the first set, made to read like monsters, and the account's session.
    CDbCall AccountInfo()
    {
        // The old rows are deleted first because a case runs this twice; otherwise the second run
        // would find 40,000. The session adds a row in a second result set, hence MONSTERS + 1 in
        // that case.
        Sql(Format("CREATE TABLE IF NOT EXISTS main.td_BlockedAccounts (AccountName varchar(20), BlockedType int, "
                   "StartDate datetime, EndDate datetime, AdminAccountName varchar(20), BlockedReason varchar(200), "
                   "BlockedReasonForOnlyAdmin varchar(200)); DELETE FROM main.td_BlockedAccounts; WITH RECURSIVE up(n) "
                   "AS (SELECT 1 UNION ALL SELECT n + 1 FROM "
                   "up WHERE n < %d) INSERT INTO main.td_BlockedAccounts (AccountName, BlockedType, EndDate) SELECT "
                   "'alice', n, '2099-01-01 00:00:00' FROM up; INSERT OR REPLACE INTO td_Session (AccountName, "
                   "CharacterName) VALUES ('alice', 'Aria')",
                   MONSTERS));
        return m_db.Call("{call dbo.preserver_GetAccountInfo(?)}", VarChar<20>("alice"));
    }

    // One run of a case, with ahead choosing the way of reading. What the case changes is put back
    // at the start or end, so that runs do not influence each other.
    Outcome Read(const Case& test, bool ahead)
    {
        // Undoes the oversized value that an earlier case or run may have left in the column.
        Sql("UPDATE ti_Monster SET Column4 = MonsterUnitKind");
        test.arrange();
        const CDebugCapture debug;
        const CFetchHook hook(test.fetches);
        TracedMonster::s_throwOnMoving = test.throwOnMoving;
        Outcome outcome;
        // The statement that a visit destroys is one of its own.
        auto own = std::make_unique<CODBCStatement>();
        // The fixture's statement must outlive the test, so cases that destroy one get a second
        // connected statement to read from.
        const bool destroys = test.visit == Visit::DestroysIt || test.visit == Visit::DestroysItFromAnotherThread;
        if (destroys)
            Connect(*own);
        CODBCStatement& reading = destroys ? *own : m_db;
        int visited = 0;
        const auto visit = [&](TracedMonster& monster) {
            // The act comes before the row is kept. A visit that throws at row 5000 therefore
            // leaves 4999 rows, while one that returns leaves 5000.
            if (++visited == 5000)
                switch (test.visit)
                {
                case Visit::Keeps: break;
                case Visit::Throws: throw std::runtime_error("the visit threw");
                case Visit::CallsTheStatement: outcome.innerCall = Load("Aria").status; break;
                case Visit::CallsItFromAnotherThread:
                    // Joined within the visit, so the other thread meets a statement that is still
                    // reading, and its status is written before the visit goes on.
                    std::thread([&] { outcome.innerCall = Load("Aria").status; }).join();
                    break;
                case Visit::ConnectsItAgain: Connect(m_db); break;
                case Visit::CleansIt: m_db.Clean(); break;
                case Visit::DestroysIt: own.reset(); break;
                case Visit::CleansItFromAnotherThread: std::thread([&] { m_db.Clean(); }).join(); break;
                case Visit::DestroysItFromAnotherThread: std::thread([&] { own.reset(); }).join(); break;
                }
            // Moving out of the row is where a traced monster can throw in the single loop; the
            // row is then not added.
            const TracedMonster kept(std::move(monster));
            outcome.rows.emplace_back(kept.kind, kept.name);
        };
        // With two results the first column is skipped and the second read as text, which suits
        // both sets. The kind stays 0 there, so no move of these rows can be made to throw.
        const CDbCall::Binder<TracedMonster> bind =
            test.twoResults ? CDbCall::Binder<TracedMonster>(
                                  [](CDbColumns& columns, TracedMonster& row) { columns(SkipColumns{1}, row.name); })
                            : [](CDbColumns& columns, TracedMonster& row) {
                                  columns(row.kind, row.name, SkipColumns{1}, row.size);
                              };
        try
        {
            // Covers the call and its reading and ends with this block, so the thread defaults are
            // back before anything after it runs.
            const std::optional<CNoThreads> noThreads =
                test.noThreads ? std::optional<CNoThreads>(std::in_place) : std::nullopt;
            CDbCall call = test.twoResults ? AccountInfo() : reading.Call("{call dbo.vorn_PROCEDURE_080827_0062}");
            // ForEachWhile with a visit that agrees to go on each time serves as the single loop;
            // ExpectWhatTheSingleLoopGives checks that one thread did all its fetches.
            const DbResult result = ahead ? std::move(call).ForEach<TracedMonster>(bind, visit)
                                          : std::move(call).ForEachWhile<TracedMonster>(bind, [&](TracedMonster& row) {
                                                visit(row);
                                                return true;
                                            });
            std::tie(outcome.status, outcome.rowCount, outcome.returnCode) =
                std::tuple(result.status, result.rowCount, result.returnCode);
        }
        catch (const std::runtime_error& error)
        {
            outcome.thrown = error.what();
        }
        // Switched off after the reading, so that copies of row 5000 made later do not throw.
        TracedMonster::s_throwOnMoving = 0;
        // A visit that cleaned the statement may have left it unconnected, and the next run needs
        // it.
        if (!m_db.IsConnected())
            Connect(m_db);
        outcome.debug = debug.Text();
        outcome.threads = hook.Threads();
        return outcome;
    }

    /// Each case read ahead as in the single loop, with the same result, rows, return code and debug output.
    void ExpectWhatTheSingleLoopGives(const std::vector<Case>& cases)
    {
        for (const Case& test : cases)
        {
            SCOPED_TRACE(test.what);
            // The single loop goes first as the measure. Because the other outcome must equal it,
            // the case's own expectations below need checking on this one alone.
            const Outcome single = Read(test, false);
            const Outcome ahead = Read(test, true);
            EXPECT_EQ(ahead.status, single.status);
            EXPECT_EQ(ahead.rowCount, single.rowCount);
            EXPECT_EQ(ahead.returnCode, single.returnCode);
            EXPECT_EQ(ahead.thrown, single.thrown);
            EXPECT_EQ(ahead.innerCall, single.innerCall);
            // Compared as a plain truth, so that a difference does not print 20,000 rows; the
            // debug output is cut to 2000 characters for the same reason.
            EXPECT_TRUE(ahead.rows == single.rows);
            EXPECT_TRUE(ahead.debug == single.debug) << ahead.debug.substr(0, 2000) << "\nin place of\n"
                                                     << single.debug.substr(0, 2000);

            EXPECT_EQ(single.thrown, test.thrown);
            // After an exception the status is merely the starting value of the outcome and says
            // nothing.
            if (single.thrown.empty())
            {
                EXPECT_EQ(single.status, test.status);
            }
            EXPECT_THAT(single.rows, SizeIs(test.rowsKept));
            EXPECT_EQ(single.threads, 1);
            if (test.fetches.infoOnEveryRow)
            {
                // With information on all 20,000 rows, a reader that stopped at each such row and
                // was started anew would show up as thousands of threads.
                EXPECT_LE(ahead.threads, 5); // The caller's, and no more than a few that read ahead.
            }
            if (test.visit == Visit::CallsTheStatement || test.visit == Visit::CallsItFromAnotherThread)
            {
                EXPECT_EQ(single.innerCall, DbStatus::CallFailed);
                EXPECT_THAT(single.debug,
                            HasSubstr("Query Exec FAILED: {call dbo.vorn_admin_GetCharacterByCharacterName(?)} "
                                      "(refused: the statement is still reading the result of {call "
                                      "dbo.vorn_PROCEDURE_080827_0062})\n"));
            }
            // An empty text means that nothing came between, so there is no such line to look for.
            if (*test.cameMeanwhile)
            {
                EXPECT_THAT(single.debug,
                            HasSubstr(Format("Query Fetch FAILED: {call dbo.vorn_PROCEDURE_080827_0062} (%s "
                                             "was called while these rows were read)\n",
                                             test.cameMeanwhile)));
            }
            if (test.visit == Visit::CleansItFromAnotherThread)
            {
                EXPECT_THAT(single.debug, HasSubstr("CODBCStatement::Clean refused: the statement is still reading the "
                                                    "result of {call dbo.vorn_PROCEDURE_080827_0062}\n"));
            }
            // Whatever went wrong, the next call finds the statement as it should.
            EXPECT_EQ(Load("Aria").row.value().GuildName.View(), GameText("푸른하늘"));
        }
    }
};

} // namespace

TEST_F(ReadAheadTest, GivesWhatTheSingleLoopGivesWhateverGoesWrong)
{
    // The number is copied into the returned function, which runs long after this call has ended.
    const auto failAfter = [this](int rows) {
        return [this, rows] { m_sandbox.GetJournal().Inject({.kind = Fault::FailAfterRows, .rows = rows}); };
    };
    // The row counts follow from where reading stops: after 1000 or 3000 rows at a server error,
    // at 2499 when row 2500 does not fit, and at 4999 when row 5000 throws. Information on a row
    // and the lack of threads cost no rows, so these cases keep the default.
    const std::vector<Case> cases = {
        {.what = "information mid-result", .fetches = {.infoRows = {1001, 3001, MONSTERS}}},
        {.what = "information on every row", .fetches = {.infoOnEveryRow = true}},
        {.what = "a server error after 1000 rows",
         .arrange = failAfter(1000),
         .status = DbStatus::FetchFailed,
         .rowsKept = 1000},
        {.what = "a server error after 3000 rows",
         .arrange = failAfter(3000),
         .status = DbStatus::FetchFailed,
         .rowsKept = 3000},
        {.what = "a second result set after a long first", .twoResults = true, .rowsKept = MONSTERS + 1},
        {.what = "a column that does not fit",
         .arrange = [this] { Sql("UPDATE ti_Monster SET Column4 = 1099511627776 WHERE MonsterUnitKind = 2500"); },
         .status = DbStatus::FetchFailed,
         .rowsKept = 2499},
        {.what = "no thread to be had", .noThreads = true},
        {.what = "an exception while the row is kept",
         .throwOnMoving = 5000,
         .thrown = "moving threw",
         .rowsKept = 4999},
        {.what = "a visit that throws", .visit = Visit::Throws, .thrown = "the visit threw", .rowsKept = 4999},
    };
    ExpectWhatTheSingleLoopGives(cases);
}

TEST_F(ReadAheadTest, GivesWhatTheSingleLoopGivesWhateverAVisitDoesToTheStatement)
{
    // All of these act at row 5000 and then return, so that row is still kept. The reading then
    // ends as a failed fetch that names what came meanwhile, even where the statement is connected
    // anew, cleaned or destroyed.
    const std::vector<Case> cases = {
        {.what = "a visit that calls the same statement",
         .visit = Visit::CallsTheStatement,
         .status = DbStatus::FetchFailed,
         .rowsKept = 5000,
         .cameMeanwhile = "{call dbo.vorn_admin_GetCharacterByCharacterName(?)}"},
        {.what = "a visit whose other thread calls the same statement",
         .visit = Visit::CallsItFromAnotherThread,
         .status = DbStatus::FetchFailed,
         .rowsKept = 5000,
         .cameMeanwhile = "{call dbo.vorn_admin_GetCharacterByCharacterName(?)}"},
        {.what = "a visit that connects the statement again",
         .visit = Visit::ConnectsItAgain,
         .status = DbStatus::FetchFailed,
         .rowsKept = 5000,
         .cameMeanwhile = "CODBCStatement::Init"},
        {.what = "a visit that cleans the statement",
         .visit = Visit::CleansIt,
         .status = DbStatus::FetchFailed,
         .rowsKept = 5000,
         .cameMeanwhile = "CODBCStatement::Clean"},
        {.what = "a visit that destroys the statement",
         .visit = Visit::DestroysIt,
         .status = DbStatus::FetchFailed,
         .rowsKept = 5000,
         .cameMeanwhile = "CODBCStatement::~CODBCStatement"},
        {.what = "a visit whose other thread cleans the statement",
         .visit = Visit::CleansItFromAnotherThread,
         .status = DbStatus::FetchFailed,
         .rowsKept = 5000,
         .cameMeanwhile = "CODBCStatement::Clean"},
        {.what = "a visit whose other thread destroys the statement",
         .visit = Visit::DestroysItFromAnotherThread,
         .status = DbStatus::FetchFailed,
         .rowsKept = 5000,
         .cameMeanwhile = "CODBCStatement::~CODBCStatement"},
    };
    ExpectWhatTheSingleLoopGives(cases);
}

TEST_F(ReadAheadTest, AVisitThatThrowsStopsTheReaderWithinAFewRows)
{
    // Slow enough that the reader is never far ahead, and is mid-batch when the visit throws.
    const CFetchHook hook({.slowness = std::chrono::microseconds(20)});
    int fetchesWhenThrown = 0;
    int visited = 0;
    EXPECT_THROW((void)Monsters().ForEach<Monster>(BindMonster,
                                                   [&](const Monster& /*monster*/) {
                                                       if (++visited == 1100)
                                                       {
                                                           // Taken in the visit itself, just before the
                                                           // exception, so that fetches made after this moment
                                                           // can be counted.
                                                           fetchesWhenThrown = hook.Fetches();
                                                           throw std::runtime_error("full");
                                                       }
                                                   }),
                 std::runtime_error);
    // A reader that completed its batch first would go beyond this small allowance, which leaves
    // room for the fetch in progress and a little more.
    EXPECT_LE(hook.Fetches() - fetchesWhenThrown, 3);
}

TEST_F(ReadAheadTest, ACallThatAnotherThreadMakesBeforeTheReadingCallIsDoneFailsItToo)
{
    // Refused after every row was visited: as the reading call finds that there are no more, and as it closes its
    // cursor after them.
    for (const bool atTheClose : {false, true})
    {
        SCOPED_TRACE(atTheClose ? "at the close" : "at the end");
        // Preset to Ok, so CallFailed can come only from the call on the other thread.
        DbStatus inner = DbStatus::Ok;
        const CDebugCapture debug;
        // Joined at once, so the reading call stands still at exactly this point while the other
        // thread tries the same statement.
        const auto callElsewhere = [&] { std::thread([&] { inner = Load("Aria").status; }).join(); };
        const CFetchHook hook(atTheClose ? CFetchHook::Plan{.atTheClose = callElsewhere}
                                         : CFetchHook::Plan{.atTheEnd = callElsewhere});
        // Its single row has been read before the other call arrives, so the count is 1 although
        // the status reports a failure.
        const auto outer = Load("Aria");
        EXPECT_EQ(inner, DbStatus::CallFailed);
        EXPECT_EQ(outer.status, DbStatus::FetchFailed);
        EXPECT_EQ(outer.rowCount, 1);
        EXPECT_THAT(debug.Text(),
                    HasSubstr("Query Fetch FAILED: {call dbo.vorn_admin_GetCharacterByCharacterName(?)} ({call "
                              "dbo.vorn_admin_GetCharacterByCharacterName(?)} was called while these rows "
                              "were read)\n"));
    }
    // A call after the reading call is done finds the statement free.
    EXPECT_EQ(Load("Aria").status, DbStatus::Ok);
}
