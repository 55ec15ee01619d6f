/*
 * Calls the row writers of CVornDBLogWriter over a connected CODBCStatement and compares the
 * procedure calls that the sandbox recorded with the expected text. The first test covers the
 * order and the SQL type of the values, the second what a failed call leaves behind in the
 * connection and in the log file.
 */
#include "common/db/VornDBLogWriter.h"

#include "common/util/SystemLogManager.h"
#include "tests/support/SandboxTest.h"

#include <QDir>

using LogWriterTest = SandboxTest;

TEST_F(LogWriterTest, SendsEachRowsValuesInOrder)
{
    CODBCStatement db;
    Connect(db);
    const SLogCharacter character{101, 3002, 1, -2, 3};
    // 5000010102 needs more than 32 bits, so the calls below must carry it as a bigint.
    const SLogItem item{5000010102, 7100002, 4};
    EXPECT_TRUE(CVornDBLogWriter::InsertLog_User_Game_Start_End(88, db, character, "NineteenBytesOfName", 11, "gm"));
    EXPECT_TRUE(CVornDBLogWriter::InsertLog_Item_Enchant_Change_By_Admin(71, db, 101, item, 7102101, 2, 5, "admin"));
    EXPECT_TRUE(CVornDBLogWriter::InsertLog_Item_Trade(43, db, character, item, 6, "admin", 7));
    // The 67 in the expected call comes from the writer, since no log type is passed here.
    EXPECT_TRUE(CVornDBLogWriter::InsertLog_Live_Deleted_Character(db, {11, "alice", 101, "Aria"}));
    EXPECT_THAT(
        Calls(),
        ElementsAre("vorn_log_insert_user_game_start_end(tinyint 88, int 101, smallint 3002, smallint 1, smallint -2, "
                    "smallint 3, 'NineteenBytesOfName', int 11, 'gm', int 0, bigint 0, int 0, int 0)",
                    "vorn_log_insert_item_Enchant_Change_By_Admin(tinyint 71, int 101, bigint 5000010102, "
                    "int 7100002, int 7102101, int 2, int 5, 'admin')",
                    "vorn_log_insert_item_trade(tinyint 43, int 101, smallint 3002, bigint 5000010102, int 7100002, "
                    "int 4, int 6, 'admin', int 7)",
                    "Insert_vorn_log_Live_Deleted_Character(tinyint 67, int 11, 'alice', int 101, 'Aria')"));
}

TEST_F(LogWriterTest, AFailedWriteReleasesTheConnection)
{
    CODBCStatement db;
    Connect(db);
    FailCall("vorn_log_insert_item_trade");
    ASSERT_TRUE(g_SystemLogManager.InitLogManager("LogWriter"));
    EXPECT_FALSE(CVornDBLogWriter::InsertLog_Item_Trade(42, db, {101}, {}, 1, "admin", 0));
    // The failure before has released the connection, so this row never reaches the database: one
    // call is recorded, and the row's text ends the log file instead.
    EXPECT_FALSE(CVornDBLogWriter::InsertLog_User_Game_Start_End(28, db, {5}, "Aria", 11, "alice"));
    g_SystemLogManager.CloseFile();
    EXPECT_THAT(Calls(), SizeIs(1));
    const QStringList files = QDir("resultLog").entryList(QDir::Files);
    ASSERT_THAT(files, SizeIs(1));
    EXPECT_THAT(ReadFile("resultLog/" + files[0]), testing::EndsWith("|CharUID(5) MapIndex(0) Pos(0, 0, 0)\r\n"));
}
