#pragma once

#include "common/db/ODBCStatement.h"
#include "common/text/GameTexts.h"

/// Enchant changes by an operator, and a restored character. The game's table of names has none of the three.
inline constexpr std::uint8_t LOG_LIVE_DELETED_CHARACTER = 67;
inline constexpr std::uint8_t LOG_ENCHANT_BY_ADMIN = 71;
inline constexpr std::uint8_t LOG_DISENCHANT_BY_ADMIN = 72;

struct SLogCharacter
{
    std::uint32_t UniqueNumber = 0;
    std::uint16_t MapIndex = 0; ///< 0 when the change has no place.
    std::int16_t X = 0, Y = 0, Z = 0;
};

struct SLogItem
{
    std::int64_t UniqueNumber = 0;
    std::int32_t ItemNum = 0;
    std::int32_t Count = 0; ///< The item log shows it as the change.
};

struct SLogDeletedCharacter
{
    std::uint32_t AccountUniqueNumber = 0;
    NameText AccountName;
    std::uint32_t CharacterUniqueNumber = 0;
    NameText CharacterName;
};

/// Puts an operator's changes into the game's log tables, as if the game had made them.
/// Each gives whether the row was written, and tells nobody. A failure releases the statement's connection.
class CVornDBLogWriter
{
public:
    [[nodiscard]] static bool InsertLog_User_Game_Start_End(std::uint8_t logType, CODBCStatement& db,
                                                            const SLogCharacter& character,
                                                            const NameText& characterName,
                                                            std::uint32_t accountUniqueNumber,
                                                            const NameText& accountName);

    [[nodiscard]] static bool InsertLog_Item_Enchant_Change_By_Admin(std::uint8_t logType, CODBCStatement& db,
                                                                     std::uint32_t characterUniqueNumber,
                                                                     const SLogItem& item, std::int32_t cardItemNum,
                                                                     std::int32_t changeCount, std::int32_t resultCount,
                                                                     const NameText& adminName);

    [[nodiscard]] static bool InsertLog_Item_Trade(std::uint8_t logType, CODBCStatement& db,
                                                   const SLogCharacter& character, const SLogItem& item,
                                                   std::int32_t currentCount, const NameText& peerName,
                                                   std::uint32_t peerUniqueNumber);

    [[nodiscard]] static bool InsertLog_Live_Deleted_Character(CODBCStatement& db,
                                                               const SLogDeletedCharacter& character);
};
