#pragma once

#include "common/text/FixedText.h"
#include "common/util/GameDateTime.h"

#include <optional>
#include <vector>

/// One installation of the game, as the world ranking knows it.
struct SWRK_SERVICE_INFO
{
    static constexpr std::int32_t FIRST_UID = 2000;
    static constexpr std::int32_t LAST_UID = 2099;
    static constexpr std::int32_t MAX_SYMBOL_SIZE = 2000;

    std::int32_t ServiceUID = 0;
    NameText ServiceName;
    std::vector<std::uint8_t> SymbolImage; ///< A BMP or JPEG file, and possibly zeros after it.
    std::int32_t SymbolImageSize = 0;

    bool IsRegistered() const { return ServiceUID != 0 && !ServiceName.IsEmpty(); }
};

struct SWRK_SERVER_GROUP_INFO
{
    std::int32_t ServerGroupID = 0;
    NameText ServerGroupName;

    bool IsRegistered() const { return ServerGroupID != 0 && !ServerGroupName.IsEmpty(); }
};

/// The columns with which every ranking begins. Rankers are only copied, so all but the first go by their column.
struct RankerRecord
{
    std::int32_t ServiceUID = 0;
    std::uint8_t Column2 = 0;
    std::int32_t Column3 = 0;
    NameText Column4;
    std::uint32_t Column5 = 0;
    NameText Column6;
    std::int32_t Column7 = 0;
    std::uint8_t Column8 = 0, Column9 = 0;
};

struct LevelRankerRecord : RankerRecord
{
    double Column10 = 0;
    std::optional<GameDateTime> Column11; ///< A database may hold none.
};

struct FameRankerRecord : RankerRecord
{
    std::int32_t Column10 = 0;
};

struct PvPRankerRecord : RankerRecord
{
    std::int32_t Column10 = 0, Column11 = 0, Column12 = 0;
};
