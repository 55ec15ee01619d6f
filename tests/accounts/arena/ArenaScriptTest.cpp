/*
 * Checks the arena script at two levels. One test hands made-up accounts straight to
 * MakeArenaScript and compares the whole text; the others press the window's button against the
 * demo content and look at the file and at what the operator was told. The fixture fixes the
 * clock, because the file's name is made from the time. Faults are set up before the script is
 * generated.
 */
#include "accounts/arena/ArenaScript.h"

#include "tests/support/FullDisk.h"
#include "tests/support/ToolTest.h"

#include <QDir>

namespace
{

class ArenaWindowTest : public ToolTest
{
protected:
    // The parts of the time are written without leading zeros: 5:03:00 on 8 April gives 5H 3M 0S.
    static constexpr const char* FILE_NAME = "Arena Character Send Quarry 2010-4-8 5H 3M 0S.sql";

    ArenaWindowTest() : ToolTest(sandbox::Content::Demo)
    {
        m_settings.now = [] { return GameDateTime(2010, 4, 8, 5, 3, 0); };
    }

    void Generate() { Open("secretButton").Click("generateButton"); }
};

} // namespace

TEST(ArenaScript, IsKoreanTextWithWindowsLineEndsAndDoubledQuotes)
{
    // 16777217 is 2^24 + 1, the first whole number that a single-precision float cannot hold, so
    // it shows whether the experience keeps its full value. The source's own numbers, 901 and 77,
    // are left out of the script, which asks the database for the new ones. The last pair, 2 and
    // 7102101, means two enchants of one kind and gives two INSERTs into td_Enchant.
    const SARENA_SOURCE_CHARACTER character{ARENA_PRESETS[0].characters[1],
                                            901,
                                            1,
                                            2,
                                            3,
                                            4,
                                            5,
                                            6,
                                            7,
                                            100,
                                            16777217,
                                            -8,
                                            -9,
                                            10,
                                            11,
                                            12,
                                            13,
                                            14,
                                            15,
                                            16,
                                            {7800011},
                                            {{77, 0, 1, 1500, 2, 7100003, 3, 5001, 0.5, {{2, 7102101}}}}};
    const std::array accounts{SARENA_SOURCE_ACCOUNT{ARENA_PRESETS[0], {character}}};

    // The arrows stand for tabs, which could not be told from spaces here. The comparison puts the
    // tabs back and makes the line ends CR LF.
    const QString expected = R"(
--계정 UID 변수 선언
DECLARE @B_COPY_AUID INT
SET @B_COPY_AUID = NULL

--케릭터 UID 변수 선언
DECLARE @B_DEF_CUID INT
SET @B_DEF_CUID = NULL

--계정 UID 파싱
DECLARE @AUIDCHECK VARCHAR(35)
SET @AUIDCHECK = NULL
SELECT @B_COPY_AUID = AccountUniqueNumber FROM vorn2_db_account.dbo.td_Account WITH (NOLOCK) WHERE AccountName = 'Tamor_34122_B_Copy1'
SELECT @AUIDCHECK = Password FROM vorn2_db_account.dbo.td_Account WITH (NOLOCK) WHERE AccountUniqueNumber = @B_COPY_AUID
→IF (@AUIDCHECK <> 'it''s%s')
→BEGIN
→→SELECT 'AUID ERROR [@B_COPY_AUID]'
→→RETURN
→END

--계정이 없으면 계정 추가
IF (@B_COPY_AUID IS NULL)
BEGIN
→INSERT INTO vorn2_db_account.dbo.td_Account (AccountName, Password, AccountType) VALUES ('Tamor_34122_B_Copy1', 'it''s%s', 0)
→SELECT @B_COPY_AUID = AccountUniqueNumber FROM vorn2_db_account.dbo.td_Account WITH (NOLOCK) WHERE AccountName = 'Tamor_34122_B_Copy1' AND Password = 'it''s%s'
END

--기존 케릭터 UID 파싱
DECLARE @CUIDCHECK int
SET @CUIDCHECK = NULL
SELECT @B_DEF_CUID = UniqueNumber FROM td_Character WITH (NOLOCK) WHERE CharacterName = 'Tamor34122BDef'
→IF (@B_DEF_CUID IS NOT NULL)
→BEGIN
→→SELECT @CUIDCHECK = AccountUniqueNumber FROM td_Character WITH (NOLOCK) WHERE UniqueNumber = @B_DEF_CUID
→→IF (@CUIDCHECK <> @B_COPY_AUID)
→→BEGIN
→→→SELECT 'CIUD ERROR [@B_DEF_CUID]'
→→→RETURN
→→END
→END


--기존 정보 삭제 : 인첸트, 아이템, 스킬
DECLARE @DELETE_CUID INT

SET @DELETE_CUID = NULL
SET @DELETE_CUID = @B_DEF_CUID
DELETE FROM td_Enchant →WHERE TargetItemUniqueNumber IN (SELECT UniqueNumber FROM td_Store WITH (NOLOCK) WHERE Possess = @DELETE_CUID)
DELETE FROM td_Store WHERE Possess = @DELETE_CUID
DELETE FROM td_StoreSkill WHERE Possess = @DELETE_CUID
DELETE FROM td_Character WHERE UniqueNumber = @DELETE_CUID


--케릭터 추가
INSERT INTO td_Character (CharacterName, AccountName, AccountUniqueNumber, Race, UnitKind, InfluenceType, AttackPart, DefensePart, FuelPart, SoulPart, ShieldPart, DodgePart, Level, Experience, BodyCondition, Propensity, Status, HP, DP, SP, EP, BonusStat, BonusStatPoint)
VALUES→('Tamor34122BDef', 'Tamor_34122_B_Copy1', @B_COPY_AUID, 2, 1, 1, 2, 3, 4, 5, 6, 7, 100, 16777217.000000, -8, -9, 10, 11, 12, 13, 14, 15, 16)
SELECT @B_DEF_CUID = UniqueNumber FROM td_Character WITH (NOLOCK) WHERE CharacterName = 'Tamor34122BDef'


--스킬 추가
INSERT INTO td_StoreSkill (AccountUniqueNumber, Possess, ItemWindowIndex, ItemNum, CreatedTime)
VALUES (@B_COPY_AUID, @B_DEF_CUID, 99, 7800011, GETDATE())



--아이템 추가
DECLARE @STORE_ITEM_UID bigint
DECLARE @TARGET_ITEM_NUM int
SET @STORE_ITEM_UID = NULL
SET @TARGET_ITEM_NUM = NULL
INSERT INTO td_Store (AccountUniqueNumber,Possess,ItemStorage,Wear,CurrentCount,ItemWindowIndex,ItemNum,NumOfEnchants,PrefixCodeNum,SuffixCodeNum,CurrentEndurance,CreatedTime)
VALUES (@B_COPY_AUID, @B_DEF_CUID, 0, 1, 1500, 2, 7100003, 0, 3, 5001, 0.500000, GETDATE())
SELECT @STORE_ITEM_UID = @@IDENTITY
SET @TARGET_ITEM_NUM = 7100003
→--인첸트 추가
→INSERT INTO td_Enchant (TargetItemUniqueNumber, TargetItemNum, EnchantItemNum)
→VALUES (@STORE_ITEM_UID, @TARGET_ITEM_NUM, 7102101)
→INSERT INTO td_Enchant (TargetItemUniqueNumber, TargetItemNum, EnchantItemNum)
→VALUES (@STORE_ITEM_UID, @TARGET_ITEM_NUM, 7102101)



)";
    // The quote must come out doubled and the %s untouched, which it would not be if the password
    // were taken as part of a format.
    const std::string script = MakeArenaScript(accounts, "it's%s");
    EXPECT_EQ(script, GameText(QString(expected).replace("→", "\t").replace("\n", "\r\n").toStdString()));
    // The expected text went through GameText() itself, so these fixed bytes check the code page
    // on their own: they are 계정.
    EXPECT_THAT(script, StartsWith("\r\n--\xB0\xE8\xC1\xA4 UID"));
}

TEST_F(ArenaWindowTest, WritesAPrivateFileWithoutTheCharactersThatFailedToLoad)
{
    // The blob gives 80 hex digits, thus forty times "1," and then the 2: a list of 41 numbers.
    // Character 933 gets forty skills of the same number and one other, and the 45 lines counted
    // below show that equal rows are not merged.
    Sql("DELETE FROM td_Character WHERE CharacterName = 'Tamor34122MDef';"
        "INSERT INTO td_StoreSkill (Possess, ItemNum) SELECT 933, 7900000 + value FROM json_each('[' || "
        "replace(hex(zeroblob(40)), '00', '1,') || '2]')");
    // The call fails after it has given rows, so what was read so far must not pass for the full
    // set.
    FailCall("arena_Get_Arena_SoruceCharacterInfo_Enchant", Fault::FailAfterRows);
    Generate();
    EXPECT_THAT(Told(), ElementsAre("ERROR : Enchant SQLFetch\n\nTamor34122BAtt is left out of the script !!",
                                    "ERROR : Character SQLFetch\n\nTamor34122MDef is left out of the script !!",
                                    StartsWith("소스캐릭터 전달쿼리 생성완료.")));

    // Latin-1 makes one character of each byte, so the ASCII parts can be found without decoding
    // the Korean ones.
    const QString script = QString::fromLatin1(ReadFile(FILE_NAME).c_str());
    EXPECT_EQ(script.count("INSERT INTO td_Character"), 10);
    EXPECT_EQ(script.count("@A_DOD_CUID, 99, "), 45);
    // Not even a declaration may be left of the two characters.
    EXPECT_FALSE(script.contains("@B_ATT_CUID") || script.contains("@M_DEF_CUID"));
    // The script holds the account's password in plain text, so group and others must not be able
    // to read it.
    EXPECT_EQ(QFile::permissions(FILE_NAME) & (QFile::ReadGroup | QFile::ReadOther), 0);
}

TEST_F(ArenaWindowTest, ClaimsNoFileThatItDidNotWrite)
{
    // A folder of that name keeps the file from being opened for writing.
    QDir().mkdir(FILE_NAME);
    Generate();
    EXPECT_THAT(Told(), ElementsAre(StartsWith("Failed to write the file !!")));

    QDir().rmdir(FILE_NAME);
    {
        // Here the write breaks off, and the part already written must be gone afterwards.
        const CFullDisk full(4000);
        Generate();
    }
    EXPECT_THAT(Told(), ElementsAre(StartsWith("Failed to write the file !!")));
    EXPECT_FALSE(QFile::exists(FILE_NAME));

    StopClient();
    // Without a password no script is made, and the message names the setting to fill in.
    m_settings.deployment.arenaPassword.clear();
    Generate();
    EXPECT_THAT(Told(), ElementsAre(HasSubstr("has no Password in [Arena]")));
    EXPECT_FALSE(QFile::exists(FILE_NAME));
}
