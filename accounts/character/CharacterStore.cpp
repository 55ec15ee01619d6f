/*
 * Turns each operation on a character into stored procedure calls on the caller's statement, and
 * reports success, a row or a row count. The functions keep no state between calls. No transaction
 * is opened here, so where one operation makes several calls, their order decides what remains
 * when a later one fails.
 */
#include "accounts/character/CharacterStore.h"

#include "common/db/VornDBLogWriter.h"

namespace
{

// A seat is addressed by influence and holds a character number, with 0 for empty. Seating
// character 512 sends 512, and unseating it sends 0 for the same influence.
bool StoreSeat(CODBCStatement& db, FormatText call, const SCHARACTER& character, bool seated)
{
    return db.Call(call, character.InfluenceType, seated ? character.UniqueNumber : 0).Succeeded();
}

constexpr const char* SUB_LEADER_NOT_STORED = "DB Execute Error !!(CCharacterInfoDlg::StoreInflSubLeader_)";

} // namespace

DbResult FindCharacterName(CODBCStatement& db, const NameText& name)
{
    // The caller needs just the outcome and the row count, so the row itself is not handed on.
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0047(?)}", VarChar<20>(name)).Row<std::uint32_t>();
}

bool UpdateCharacter(CODBCStatement& db, const SCHARACTER& c)
{
    // The values bind by position to 34 placeholders, with the character's number last as the key.
    // A new value needs a placeholder and an argument in the same place. RacingPoint has no field
    // in the editor and goes back as it was loaded.
    return db
        .Call("{call dbo.vorn_PROCEDURE_080827_0048(?,?,?,?,?, ?,?,?,?,?, ?,?,?,?,?, ?,?,?,?,?, ?,?,?,?,?, ?,?,?,?,?, "
              "?,?,?,?)}",
              VarChar<20>(c.CharacterName), c.MapIndex, c.ChannelIndex, double{c.PositionX}, double{c.PositionZ},
              c.Race, c.InfluenceType, c.Level, c.Experience, c.HP, c.DP, c.SP, c.EP, double{c.CurrentHP},
              double{c.CurrentDP}, c.CurrentSP, double{c.CurrentEP}, c.AttackPart, c.DefensePart, c.FuelPart,
              c.SoulPart, c.ShieldPart, c.DodgePart, c.BonusStat, c.BonusStatPoint, c.Propensity, c.RacingPoint,
              c.ArenaWP, c.ArenaCWP, c.ArenaWin, c.ArenaLose, c.ArenaDisconnect, c.PCBangTotalPlayTime, c.UniqueNumber)
        .Succeeded();
}

bool LogRename(CODBCStatement& db, std::uint32_t characterNumber, const NameText& oldName, const NameText& newName)
{
    const auto log = [&](GameLogType type, const NameText& name) {
        return CVornDBLogWriter::InsertLog_Item_Trade(type, db, {characterNumber}, {}, 0, name, characterNumber);
    };
    // The old name is logged first, and if that fails the new name is not logged either.
    return log(T1_FL_LOG_ITEM_USE_CHANGE_CHARACTER_NAME_ORIGIN, oldName) &&
           log(T1_FL_LOG_ITEM_USE_CHANGE_CHARACTER_NAME_NEW, newName);
}

bool StoreInflLeader(CODBCStatement& db, const SCHARACTER& c, bool seated, Failures& failures)
{
    // Emptying the seat resets the city first. If that fails, the seat is left untouched and the
    // caller puts the tick back.
    if (!seated &&
        !failures.Check(db.Call("{call dbo.vorn_InitCityLeader(?,?)}", c.InfluenceType, c.UniqueNumber).Succeeded(),
                        "DB Execute Error !!(CCharacterInfoDlg::vorn_InitCityLeader)"))
        return false;
    if (!failures.Check(StoreSeat(db, "{call dbo.vorn_PROCEDURE_080827_0004(?,?)}", c, seated),
                        "DB Execute Error !!(CCharacterInfoDlg::StoreInflLeader_)"))
        return false;
    // The seat is already written here, so failures of the item or the city are collected without
    // changing the result. The city is attempted even if the item failed.
    if (seated)
    {
        failures.Check(
            db.Call("{call dbo.vorn_InsertLeaderItem(?,?,?)}", c.InfluenceType, c.AccountUniqueNumber, c.UniqueNumber)
                .Succeeded(),
            "DB Execute Error !!(CCharacterInfoDlg::InsertLeaderItem_)");
        failures.Check(
            db.Call("{call dbo.vorn_UpdateCityLeaderByLeaderSet(?,?)}", c.InfluenceType, c.UniqueNumber).Succeeded(),
            "DB Execute Error !!(CCharacterInfoDlg::vorn_UpdateCityLeaderByLeaderSet)");
    }
    return true;
}

// Both sub leader functions report the same text, so the message does not tell which seat failed.
bool StoreInflSubLeader(CODBCStatement& db, const SCHARACTER& character, bool seated, Failures& failures)
{
    return failures.Check(StoreSeat(db, "{call dbo.vorn_PROCEDURE_080827_0005(?,?)}", character, seated),
                          SUB_LEADER_NOT_STORED);
}

bool StoreInflSubLeader2(CODBCStatement& db, const SCHARACTER& character, bool seated, Failures& failures)
{
    return failures.Check(StoreSeat(db, "{call dbo.vorn_PROCEDURE_080827_0006(?,?)}", character, seated),
                          SUB_LEADER_NOT_STORED);
}

DbRow<std::int32_t> CheckEnableChangeInfluence(CODBCStatement& db, std::uint32_t accountNumber)
{
    return db.Call("{call dbo.vorn_check_enableChangeInfluence(?)}", accountNumber).Row<std::int32_t>();
}

bool InitAccountInfluence(CODBCStatement& db, std::uint32_t accountNumber)
{
    return db.Call("{call dbo.vorn_Init_InfluenceType_ByAccountUID(?)}", accountNumber).Succeeded();
}

bool InitAllInfluence(CODBCStatement& db)
{
    return db.Call("{call dbo.vorn_Init_InfluenceType_AllCharacter}").Succeeded();
}

bool ResetInfinity(CODBCStatement& db, std::uint32_t characterNumber)
{
    return db.Call("{call dbo.vorn_Reset_Character_InfinityImpute(?)}", characterNumber).Succeeded();
}

DbResult FindCommandedGuild(CODBCStatement& db, std::uint32_t characterNumber)
{
    // Binding no columns is enough, because the caller looks only at whether the call worked and
    // how many rows came back.
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0077(?)}", characterNumber)
        .Row<bool>([](CDbColumns& /*bind*/, bool& /*row*/) {}); // Whatever its columns are.
}

bool DeleteCharacter(CODBCStatement& db, std::uint32_t characterNumber)
{
    return db.Call("{call dbo.vorn_DeleteCharacter(?)}", characterNumber).Succeeded();
}
