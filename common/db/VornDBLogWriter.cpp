#include "common/db/VornDBLogWriter.h"

#include "common/util/SystemLogManager.h"

bool CVornDBLogWriter::InsertLog_User_Game_Start_End(std::uint8_t logType, CODBCStatement& db,
                                                     const SLogCharacter& character, const NameText& characterName,
                                                     std::uint32_t accountUniqueNumber, const NameText& accountName)
{
    // The last four tell of a game session, which an operator's change does not have.
    if (db.CallOrRelease("{call dbo.vorn_log_insert_user_game_start_end(?,?,?,?,?, ?,?,?,?,?, ?,?,?)}", logType,
                         character.UniqueNumber, character.MapIndex, character.X, character.Y, character.Z,
                         VarChar<20>(characterName), accountUniqueNumber, VarChar<20>(accountName), 0, std::int64_t{0},
                         0, 0)
            .Succeeded())
        return true;
    SystemLogPrintf("CharUID(%d) MapIndex(%d) Pos(%d, %d, %d)\r\n", character.UniqueNumber, character.MapIndex,
                    character.X, character.Y, character.Z);
    return false;
}

bool CVornDBLogWriter::InsertLog_Item_Enchant_Change_By_Admin(std::uint8_t logType, CODBCStatement& db,
                                                              std::uint32_t characterUniqueNumber, const SLogItem& item,
                                                              std::int32_t cardItemNum, std::int32_t changeCount,
                                                              std::int32_t resultCount, const NameText& adminName)
{
    return db
        .CallOrRelease("{call dbo.vorn_log_insert_item_Enchant_Change_By_Admin(?, ?, ?, ?, ?, ?, ?, ? )}", logType,
                       characterUniqueNumber, item.UniqueNumber, item.ItemNum, cardItemNum, changeCount, resultCount,
                       VarChar<20>(adminName))
        .Succeeded();
}

bool CVornDBLogWriter::InsertLog_Item_Trade(std::uint8_t logType, CODBCStatement& db, const SLogCharacter& character,
                                            const SLogItem& item, std::int32_t currentCount, const NameText& peerName,
                                            std::uint32_t peerUniqueNumber)
{
    return db
        .CallOrRelease("{call dbo.vorn_log_insert_item_trade(?, ?, ?, ?, ?, ?, ?, ?, ?)}", logType,
                       character.UniqueNumber, character.MapIndex, item.UniqueNumber, item.ItemNum, item.Count,
                       currentCount, VarChar<20>(peerName), peerUniqueNumber)
        .Succeeded();
}

bool CVornDBLogWriter::InsertLog_Live_Deleted_Character(CODBCStatement& db, const SLogDeletedCharacter& character)
{
    return db
        .CallOrRelease("{call dbo.Insert_vorn_log_Live_Deleted_Character(?, ?, ?, ?, ?)}", LOG_LIVE_DELETED_CHARACTER,
                       character.AccountUniqueNumber, VarChar<20>(character.AccountName),
                       character.CharacterUniqueNumber, VarChar<20>(character.CharacterName))
        .Succeeded();
}
