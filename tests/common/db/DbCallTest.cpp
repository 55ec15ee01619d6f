#include "common/db/VornDBHelper.h"
#include "common/util/SystemLogManager.h"
#include "tests/support/SandboxTest.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace
{

class DbCallTest : public SandboxTest
{
protected:
    DbCallTest() { Connect(m_db); }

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
    EXPECT_EQ(CODBCStatement::ConnectionString({}, {"10.0.0.5", 1433, "game", "tool", "secret"}),
              "DRIVER={SQL "
              "Server};SERVER=10.0.0.5;ADDRESS=10.0.0.5,1433;\t\t\t\t\t\t\t\tNETWORK=DBMSSOCN;UID=tool;PWD=secret;"
              "DATABASE=game");
    EXPECT_EQ(CODBCStatement::ConnectionString({"FreeTDS", "A=b"}, {"host", 9, "game", "tool", "x};UID=sa"}),
              "DRIVER={FreeTDS};SERVER=host;PORT=9;UID=tool;PWD={x}};UID=sa};DATABASE=game;A=b");
}

TEST_F(DbCallTest, ARefusedLoginIsDiagnosedWithoutTheLoginOrThePassword)
{
    DatabaseAddress address = m_settings.deployment.serverGroups[0].database;
    address.login = "ranker";
    address.password = "hunter2";
    const CDebugCapture debug;
    EXPECT_FALSE(m_db.Init(m_settings.deployment.odbc, address));
    EXPECT_THAT(debug.Text(), HasSubstr("pfNativeError = 18456"));
    EXPECT_THAT(debug.Text(), Not(HasSubstr("ranker")));
    EXPECT_THAT(debug.Text(), Not(HasSubstr("hunter2")));
    EXPECT_EQ(Load("Aria").status, DbStatus::CallFailed);
}

TEST_F(DbCallTest, ADatabaseThatNeverAnswersIsGivenUpAfterTheLoginTimeOut)
{
    // The kernel completes the connection, and nobody ever reads from it.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endpoint{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof(endpoint);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&endpoint), size), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&endpoint), &size), 0);

    DatabaseAddress address = m_settings.deployment.serverGroups[0].database;
    address.port = ntohs(endpoint.sin_port);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(m_db.Init(m_settings.deployment.odbc, address));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
    close(listener);
}

TEST_F(DbCallTest, TheTypeOfAnArgumentPicksItsSqlTypeAndTextItsDeclaredWidth)
{
    const CDebugCapture debug;
    EXPECT_FALSE(m_db.Call("{call dbo.vorn_None(?,?,?,?,?,?,?,?,?,?,?,?,?,?)}", true, std::uint8_t{200},
                           std::uint16_t{0xF000}, 0xFFFFFFFEU, std::int64_t{1} << 40, 0.1F, 0.25,
                           VarChar<20>(GameText("한'글")), VarChar<2000>(NameText()),
                           GameDateTime(2010, 4, 28, 15, 30, 59), Timestamp<0>{GameDateTime(2010, 4, 28, 15, 30, 59)},
                           Binary<4>(Hex("00 FF")), std::tuple(std::optional<int>(), -1))
                     .Succeeded());
    EXPECT_THAT(Calls(), ElementsAre("vorn_None(bit 1, tinyint 200, smallint -4096, int -2, bigint 1099511627776, "
                                     "real 0.1, float 0.25, '한'글', '', datetime 2010-04-28 15:30:59, "
                                     "datetime 2010-04-28 15:30:59, binary 0x00FF0000, NULL, int -1)"));
    std::vector<std::string> declared;
    const auto calls = m_sandbox.GetJournal().Calls(); // A copy, which the loop below must outlive.
    for (const sandbox::Argument& argument : calls.at(0).arguments)
        declared.push_back(argument.declared);
    // The driver declares every timestamp with seven digits of fraction, whatever digits it is bound with.
    EXPECT_THAT(declared, ElementsAre("bit", "tinyint", "smallint", "int", "bigint", "real", "float", "varchar(20)",
                                      "varchar(2000)", "datetime2(7)", "datetime2(7)", "binary(4)", "int", "int"));
    EXPECT_THAT(debug.Text(), HasSubstr("Query Exec FAILED: {call dbo.vorn_None("));
    EXPECT_THAT(debug.Text(), HasSubstr("pfNativeError = 2812"));
}

TEST_F(DbCallTest, AValueLongerThanItsParameterFailsTheCallAndIsNeverCut)
{
    const CDebugCapture debug;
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
        Sql("UPDATE td_Guild SET GuildName = '" + name + "' WHERE UniqueNumber = 1");
        return m_db.Call("{call dbo.vorn_PROCEDURE_080827_0017(?,?)}", VarChar<30>(""), 1)
            .Row<NameText>([](CDbColumns& bind, NameText& field) { bind(SkipColumns{}, Whole(field)); });
    };
    for (const std::string& name : {std::string(20, 'w'), std::string(18, 'w') + "별", std::string(3, 'w')})
    {
        const auto loaded = load(name);
        ASSERT_TRUE(loaded && loaded.row) << name;
        EXPECT_EQ(loaded.row->View(), GameText(name));
    }
    for (const std::string& name : {std::string(21, 'w'), std::string(19, 'w') + "별"})
        EXPECT_EQ(load(name).status, DbStatus::FetchFailed) << name;

    // What is only shown is cut, as before.
    const auto shown = m_db.Call("{call dbo.vorn_PROCEDURE_080827_0017(?,?)}", VarChar<30>(""), 1)
                           .Row<NameText>([](CDbColumns& bind, NameText& field) { bind(SkipColumns{}, field); });
    EXPECT_EQ(shown.row.value().View(), std::string(19, 'w'));
}

TEST_F(DbCallTest, AFailureIsDumpedRecordByRecord)
{
    const CDebugCapture debug;
    EXPECT_FALSE(m_db.Call("{call dbo.vorn_None}").Succeeded());
    EXPECT_THAT(debug.Text(), HasSubstr("Query Exec FAILED: {call dbo.vorn_None}\n\tszSqlState    = 42000\n"
                                        "\tpfNativeError = 2812\n"));
    EXPECT_THAT(debug.Text(), HasSubstr("\tSSrvrLine     = 1\n"));
}

TEST_F(DbCallTest, GivesTheReturnValue)
{
    std::int32_t authority = 0;
    EXPECT_TRUE(
        m_db.Call("{? = call dbo.preserver_LogIn(?,?)}", ReturnValue{authority}, VarChar<20>("gm"), VarChar<20>("gm"))
            .Succeeded());
    EXPECT_EQ(authority, 0x100);
}

TEST_F(DbCallTest, NullCarriesNothingOverAndTopBitsSurvive)
{
    Sql("UPDATE ti_Item SET Description = NULL, ReqUnitKind = NULL WHERE ItemNum = 7100002");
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
    const auto monsters = [this] { return m_db.Call("{call dbo.vorn_PROCEDURE_080827_0062}"); };
    FailCall("vorn_PROCEDURE_080827_0062");
    EXPECT_EQ(monsters().Rows<std::int32_t>().status, DbStatus::CallFailed);

    FailCall("vorn_PROCEDURE_080827_0062", Fault::FailAfterRows);
    const CDebugCapture debug;
    const auto partial = monsters().Rows<std::int32_t>();
    EXPECT_EQ(partial.status, DbStatus::FetchFailed);
    EXPECT_THAT(partial.rows, ElementsAre(2000100));
    EXPECT_THAT(debug.Text(), HasSubstr("Query Fetch FAILED: {call dbo.vorn_PROCEDURE_080827_0062} (after 1 rows)\n"
                                        "\tszSqlState    = "));

    FailCall("vorn_PROCEDURE_080827_0062", Fault::FailAfterRows);
    EXPECT_FALSE(monsters().Succeeded());
    m_sandbox.GetJournal().Inject({.kind = Fault::FailAfterRows, .rows = 0});
    EXPECT_FALSE(monsters().Rows<std::int32_t>());
    EXPECT_EQ(monsters().Rows<std::int16_t>().status, DbStatus::FetchFailed);
    EXPECT_EQ((monsters().Rows<int>([](CDbColumns& bind, int& row) { bind(SkipColumns{57}, row); }).status),
              DbStatus::FetchFailed);

    EXPECT_EQ(Load("Aria").row.value().GuildName.View(), GameText("푸른하늘"));
    const auto nobody = Load("Nobody");
    EXPECT_TRUE(nobody && !nobody.row);

    FailCall("", Fault::DropConnection);
    EXPECT_FALSE(Load("Aria"));
    EXPECT_FALSE(Load("Aria"));
}

TEST_F(DbCallTest, AReleasedConnectionStaysReleased)
{
    FailCall("vorn_Reset_All_InfinityImpute");
    EXPECT_FALSE(m_db.CallOrRelease("{call dbo.vorn_Reset_All_InfinityImpute}").Succeeded());
    const CDebugCapture debug;
    EXPECT_FALSE(Load("Aria"));
    EXPECT_EQ(debug.Text(), "Query Exec FAILED: {call dbo.vorn_admin_GetCharacterByCharacterName(?)}\n");
    EXPECT_THAT(Calls(), SizeIs(1));
}

TEST_F(DbCallTest, ItemsAreLocalizedAndKeyedByWholeCharacters)
{
    ASSERT_TRUE(m_localization.LoadConfiguration("localization", 1));
    const std::string start(31, 'a');
    Sql("INSERT INTO ti_Item (ItemNum, ItemName) VALUES (1234, '" + start + "가나')");
    ItemMap items;
    ItemNameMap byName;
    const CDebugCapture debug;
    const DbResult loaded = CVornDBHelper::LoadItemInfo(m_db, items, m_localization, &byName);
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
    EXPECT_EQ(CVornDBHelper::LoadEnchantInfo(m_db, enchants).rowCount, 0);
    g_SystemLogManager.CloseFile();
    EXPECT_THAT(enchants, SizeIs(1));
    const QStringList logs = QDir("resultLog").entryList({"Helper_*"}, QDir::Files);
    ASSERT_THAT(logs, SizeIs(1));
    // The fetch gives SQL_ERROR, -1, which a printf shows as an int.
    EXPECT_THAT(
        ReadFile("resultLog/" + logs[0]),
        testing::EndsWith("[ERROR] CVornDBHelper::LoadEnchantInfo# error !! ObjectCount(1) ret(0xFFFFFFFF) \r\n"));

    ASSERT_TRUE(CVornDBHelper::LoadEnchantInfo(m_db, enchants));
    EXPECT_THAT(enchants, SizeIs(testing::Gt(1)));
}

TEST_F(DbCallTest, ARepeatedNameFindsTheFirstAndAFractionOfASecondIsDropped)
{
    Sql("INSERT INTO ti_RareItemInfo (RareCode, RareName) SELECT 9001, RareName FROM ti_RareItemInfo WHERE RareCode = "
        "1");
    RareMap rares;
    RareNameMap byName;
    ASSERT_TRUE(CVornDBHelper::LoadRareItemInfo(m_db, rares, m_localization, &byName));
    ASSERT_EQ(rares.at(9001).RareName, rares.at(1).RareName);
    EXPECT_EQ(byName.at(rares.at(1).RareName.String()).RareCode, 1);

    Sql("DELETE FROM td_EventMonster; INSERT INTO td_EventMonster (EventMonsterUID, StartTime, EndTime) "
        "VALUES (5, '2010-04-28 15:30:59.997', '2010-04-29 00:00:00')");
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

void BindMonster(CDbColumns& bind, Monster& monster)
{
    bind(monster.kind, monster.name, monster.grade, monster.size);
}

/// Long enough that most of it is read ahead, in many batches, with every seventh row NULL but for its number.
constexpr int MONSTERS = 20'000;

class LongResultTest : public DbCallTest
{
protected:
    LongResultTest()
    {
        Sql(Format("DELETE FROM ti_Monster; WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up WHERE n < "
                   "%d) INSERT INTO ti_Monster (MonsterUnitKind, MonsterName, Column3, Column4) SELECT n, iif(n %% 7 = "
                   "0, NULL, 'Monster ' || n), iif(n %% 7 = 0, NULL, n %% 200), n FROM up",
                   MONSTERS));
    }

    CDbCall Monsters() { return m_db.Call("{call dbo.vorn_PROCEDURE_080827_0062}"); }

    static Monster Expected(int kind)
    {
        if (kind % 7 == 0)
            return {kind, "", 0, kind};
        return {kind, "Monster " + std::to_string(kind), static_cast<std::uint8_t>(kind % 200), kind};
    }

    /// The number of the first row that is not as stored, or 0.
    static int FirstWrongRow(const std::vector<Monster>& monsters)
    {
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
        elsewhere += std::this_thread::get_id() != caller;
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
    struct Case
    {
        const char* what;
        std::function<void()> arrange;
        int rowsKept;
        const char* told;
    };
    const std::vector<Case> cases = {
        {"the server fails", [&] { m_sandbox.GetJournal().Inject({.kind = Fault::FailAfterRows, .rows = 3000}); }, 3000,
         "(after 3000 rows)"},
        {"a number does not fit",
         [&] { Sql("UPDATE ti_Monster SET Column4 = 1099511627776 WHERE MonsterUnitKind = 2500"); }, 2499,
         "(column 4 does not fit)"},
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
    EXPECT_THROW((void)Monsters().ForEach<Monster>(BindMonster,
                                                   [&](const Monster& /*monster*/) {
                                                       if (++visited == 5000)
                                                           throw std::runtime_error("full");
                                                   }),
                 std::runtime_error);
    EXPECT_EQ(visited, 5000);

    const auto again = Monsters().Rows<Monster>(BindMonster);
    ASSERT_TRUE(again);
    EXPECT_EQ(FirstWrongRow(again.rows), 0);
    EXPECT_THAT(again.rows, SizeIs(MONSTERS));
}
