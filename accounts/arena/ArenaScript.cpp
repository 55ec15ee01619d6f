#include "accounts/arena/ArenaScript.h"

#include <QFile>

namespace
{

using Account = SARENA_SOURCE_ACCOUNT;
using Character = SARENA_SOURCE_CHARACTER;

constexpr int SCRIPT_CODE_PAGE = 949;

std::string Korean(const char* literal)
{
    return ToGameText(QString::fromUtf8(literal), SCRIPT_CODE_PAGE).value_or("\n");
}

std::string Replaced(std::string_view text, char from, std::string_view to)
{
    std::string result;
    for (const char& c : text)
        result += c == from ? to : std::string_view(&c, 1);
    return result;
}

std::string Quoted(std::string_view text)
{
    return Format("'%s'", Replaced(text, '\'', "''"));
}

std::string Declaration(const char* variable)
{
    return Format("DECLARE %s INT\nSET %s = NULL\n", variable, variable);
}

std::string AccountCheck(const ArenaPreset& preset, std::string_view password)
{
    return Format("SET @AUIDCHECK = NULL\n"
                  "SELECT %1$s = AccountUniqueNumber FROM vorn2_db_account.dbo.td_Account WITH (NOLOCK) "
                  "WHERE AccountName = %2$s\n"
                  "SELECT @AUIDCHECK = Password FROM vorn2_db_account.dbo.td_Account WITH (NOLOCK) "
                  "WHERE AccountUniqueNumber = %1$s\n"
                  "\tIF (@AUIDCHECK <> %3$s)\n"
                  "\tBEGIN\n"
                  "\t\tSELECT 'AUID ERROR [%1$s]'\n"
                  "\t\tRETURN\n"
                  "\tEND\n",
                  preset.accountVariable, Quoted(preset.account), Quoted(password));
}

std::string AccountCreation(const ArenaPreset& preset, std::string_view password)
{
    return Format("IF (%1$s IS NULL)\n"
                  "BEGIN\n"
                  "\tINSERT INTO vorn2_db_account.dbo.td_Account (AccountName, Password, AccountType) "
                  "VALUES (%2$s, %3$s, 0)\n"
                  "\tSELECT %1$s = AccountUniqueNumber FROM vorn2_db_account.dbo.td_Account WITH (NOLOCK) "
                  "WHERE AccountName = %2$s AND Password = %3$s\n"
                  "END\n",
                  preset.accountVariable, Quoted(preset.account), Quoted(password));
}

std::string CharacterLookup(const Character& character)
{
    return Format("SELECT %s = UniqueNumber FROM td_Character WITH (NOLOCK) WHERE CharacterName = %s\n",
                  character.Preset.variable, Quoted(character.Preset.name));
}

/// Stops the script at a character of that name which belongs to a player.
std::string CharacterCheck(const Account& account, const Character& character)
{
    return "SET @CUIDCHECK = NULL\n" + CharacterLookup(character) +
           Format("\tIF (%1$s IS NOT NULL)\n"
                  "\tBEGIN\n"
                  "\t\tSELECT @CUIDCHECK = AccountUniqueNumber FROM td_Character WITH (NOLOCK) "
                  "WHERE UniqueNumber = %1$s\n"
                  "\t\tIF (@CUIDCHECK <> %2$s)\n"
                  "\t\tBEGIN\n"
                  "\t\t\tSELECT 'CIUD ERROR [%1$s]'\n"
                  "\t\t\tRETURN\n"
                  "\t\tEND\n"
                  "\tEND\n",
                  character.Preset.variable, account.Preset.accountVariable);
}

std::string CharacterDeletion(const Account& /*account*/, const Character& character)
{
    return Format("SET @DELETE_CUID = NULL\nSET @DELETE_CUID = %s\n"
                  "DELETE FROM td_Enchant \tWHERE TargetItemUniqueNumber IN "
                  "(SELECT UniqueNumber FROM td_Store WITH (NOLOCK) WHERE Possess = @DELETE_CUID)\n"
                  "DELETE FROM td_Store WHERE Possess = @DELETE_CUID\n"
                  "DELETE FROM td_StoreSkill WHERE Possess = @DELETE_CUID\n"
                  "DELETE FROM td_Character WHERE UniqueNumber = @DELETE_CUID\n\n",
                  character.Preset.variable);
}

std::string CharacterInsert(const Account& account, const Character& c)
{
    return Format(
               "INSERT INTO td_Character (CharacterName, AccountName, AccountUniqueNumber, Race, UnitKind, "
               "InfluenceType, AttackPart, DefensePart, FuelPart, SoulPart, ShieldPart, DodgePart, Level, "
               "Experience, BodyCondition, Propensity, Status, HP, DP, SP, EP, BonusStat, BonusStatPoint)\n"
               "VALUES\t(%s, %s, %s, 2, %d, 1, %d, %d, %d, %d, %d, %d, %d, %f, %d, %d, %d, %d, %d, %d, %d, %d, %d)\n",
               Quoted(c.Preset.name), Quoted(account.Preset.account), account.Preset.accountVariable, c.UnitKind,
               c.AttackPart, c.DefensePart, c.FuelPart, c.SoulPart, c.ShieldPart, c.DodgePart, c.Level, c.Experience,
               c.BodyCondition, c.Propensity, c.Status, c.HP, c.DP, c.SP, c.EP, c.BonusStat, c.BonusStatPoint) +
           CharacterLookup(c);
}

std::string SkillInserts(const Account& account, const Character& character)
{
    std::string text;
    for (const std::int32_t skill : character.Skills)
        text +=
            Format("INSERT INTO td_StoreSkill (AccountUniqueNumber, Possess, ItemWindowIndex, ItemNum, CreatedTime)\n"
                   "VALUES (%s, %s, 99, %d, GETDATE())\n",
                   account.Preset.accountVariable, character.Preset.variable, skill);
    return text + "\n";
}

std::string ItemInserts(const Account& account, const Character& character)
{
    std::string text;
    for (const SARENA_SOURCE_ITEM& item : character.Items)
    {
        text +=
            Format("SET @STORE_ITEM_UID = NULL\nSET @TARGET_ITEM_NUM = NULL\n"
                   "INSERT INTO td_Store (AccountUniqueNumber,Possess,ItemStorage,Wear,CurrentCount,ItemWindowIndex,"
                   "ItemNum,NumOfEnchants,PrefixCodeNum,SuffixCodeNum,CurrentEndurance,CreatedTime)\n"
                   "VALUES (%s, %s, %d, %d, %d, %d, %d, 0, %d, %d, %f, GETDATE())\n"
                   "SELECT @STORE_ITEM_UID = @@IDENTITY\nSET @TARGET_ITEM_NUM = %d\n",
                   account.Preset.accountVariable, character.Preset.variable, item.ItemStorage, item.Wear,
                   item.CurrentCount, item.ItemWindowIndex, item.ItemNum, item.PrefixCodeNum, item.SuffixCodeNum,
                   item.CurrentEndurance, item.ItemNum);
        text += Korean("\t--인첸트 추가\n");
        for (const SARENA_SOURCE_ITEM::Enchant& enchant : item.Enchants)
            for (int card = 0; card < enchant.CardCount; ++card)
                text += Format("\tINSERT INTO td_Enchant (TargetItemUniqueNumber, TargetItemNum, EnchantItemNum)\n"
                               "\tVALUES (@STORE_ITEM_UID, @TARGET_ITEM_NUM, %d)\n",
                               enchant.EnchantItemNum);
        text += "\n";
    }
    return text + "\n";
}

} // namespace

std::string MakeArenaScript(std::span<const SARENA_SOURCE_ACCOUNT> accounts, std::string_view password)
{
    std::string script;
    const auto perAccount = [&](const char* heading, const auto& text) {
        script += Korean(heading);
        for (const Account& account : accounts)
            script += text(account);
    };
    const auto perCharacter = [&](const char* heading, const auto& text, const char* afterAccount) {
        perAccount(heading, [&](const Account& account) {
            std::string section;
            for (const Character& character : account.Characters)
                section += text(account, character);
            return section + afterAccount;
        });
    };

    perAccount("\n--계정 UID 변수 선언\n", [](const Account& a) { return Declaration(a.Preset.accountVariable); });
    perCharacter(
        "\n--케릭터 UID 변수 선언\n", [](const Account&, const Character& c) { return Declaration(c.Preset.variable); },
        "");
    perAccount("\n--계정 UID 파싱\nDECLARE @AUIDCHECK VARCHAR(35)\n",
               [=](const Account& a) { return AccountCheck(a.Preset, password); });
    perAccount("\n--계정이 없으면 계정 추가\n", [=](const Account& a) { return AccountCreation(a.Preset, password); });
    perCharacter("\n--기존 케릭터 UID 파싱\nDECLARE @CUIDCHECK int\n", CharacterCheck, "\n");
    perCharacter("\n--기존 정보 삭제 : 인첸트, 아이템, 스킬\nDECLARE @DELETE_CUID INT\n\n", CharacterDeletion, "");
    perCharacter("\n--케릭터 추가\n", CharacterInsert, "\n");
    perCharacter("\n--스킬 추가\n", SkillInserts, "\n");
    perCharacter("\n--아이템 추가\nDECLARE @STORE_ITEM_UID bigint\nDECLARE @TARGET_ITEM_NUM int\n", ItemInserts, "\n");
    return Replaced(script, '\n', "\r\n");
}

bool WriteArenaScript(const QString& path, const std::string& script)
{
    // A file that is there already would keep its own permissions.
    QFile file(path);
    file.remove();
    if (!file.open(QFile::WriteOnly | QFile::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return false;
    if (file.write(script.data(), std::ssize(script)) == std::ssize(script) && file.flush())
        return true;
    file.remove(); // Half a script would delete characters that it never inserts.
    return false;
}
