#pragma once

#include "common/text/FixedText.h"
#include "common/util/GameDateTime.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The game's records, as its procedures return them. A field that this program gives no meaning goes by its column.

struct ItemInfoRecord
{
    static constexpr std::size_t EFFECT_COUNT = 8;

    std::int32_t ItemNum = 0;
    std::uint8_t Kind = 0;
    FixedText<40> ItemName;
    float Column4 = 0, Column5 = 0;
    std::uint16_t Column6 = 0;
    std::array<std::int16_t, 6> Columns7To12{};
    std::uint16_t ReqUnitKind = 0; ///< The gears that the item is made for.
    std::uint8_t Column14 = 0, Column15 = 0;
    std::uint8_t ReqItemKind = 0; ///< What a card, an effect or a shape applies to.
    std::uint16_t Column17 = 0;
    float Column18 = 0;
    std::uint8_t Column19 = 0;
    float Column20 = 0;
    std::uint8_t Column21 = 0, Column22 = 0;
    std::uint16_t Column23 = 0;
    std::uint8_t Column24 = 0, Column25 = 0;
    float LifetimeHours = 0;
    std::int16_t Column27 = 0;
    std::uint16_t WeaponCount = 0; ///< The count with which a new weapon is stored.
    std::uint8_t Column29 = 0;
    std::uint16_t Column30 = 0;
    std::uint32_t Column31 = 0, Column32 = 0;
    std::array<std::uint16_t, EFFECT_COUNT> DesParameter{}; ///< DES_NULL marks an empty pair.
    std::array<float, EFFECT_COUNT> ParameterValue{};
    std::uint32_t Column49 = 0;
    std::int32_t Time = 0; ///< How long the item can be used; its kind and attributes decide the unit.
    std::array<std::uint16_t, 3> Columns51To53{};
    float Column54 = 0;
    std::uint8_t Column55 = 0;
    std::int32_t ShapeNumber = 0;
    std::uint8_t Column57 = 0;
    std::uint16_t Column58 = 0, Column59 = 0;
    std::uint8_t Column60 = 0, Column61 = 0;
    std::uint16_t Column62 = 0;
    std::uint8_t Column63 = 0;
    std::int32_t Column64 = 0, Column65 = 0;
    std::uint8_t CollectionLevel = 0; ///< The level of a new collection entry.
    std::int16_t Column67 = 0;
    std::array<std::uint8_t, 4> Columns68To71{};
    std::uint64_t ItemAttribute = 0;
    float Column73 = 0;
    std::int32_t Column74 = 0, Column75 = 0;
    FixedText<300> Description;
    std::uint8_t Column77 = 0;
    std::uint32_t Column78 = 0, Column79 = 0;
};

struct EnchantInfoRecord
{
    std::int32_t EnchantItemNum = 0;
    std::int32_t Column2 = 0, Column3 = 0;
    std::array<std::int16_t, 40> Columns4To43{};
};

struct RareItemInfoRecord
{
    static constexpr std::size_t EFFECT_COUNT = 9;

    std::int32_t RareCode = 0;
    FixedText<30> RareName;
    std::int32_t Column3 = 0, Column4 = 0, Column5 = 0;
    std::uint8_t ReqItemKind = 0;
    std::int16_t Column7 = 0, Column8 = 0, Column10 = 0, Column12 = 0, Column11 = 0, Column9 = 0;
    std::array<std::uint8_t, EFFECT_COUNT> DesParameter{};
    std::array<float, EFFECT_COUNT> ParameterValue{};
    std::int32_t Column31 = 0;
};

struct MonsterListRecord
{
    std::int32_t MonsterUnitKind = 0;
    FixedText<40> MonsterName;
    std::uint8_t Column3 = 0;
    std::int32_t Column5 = 0;
    std::uint8_t Column24 = 0, Column29 = 0, Column32 = 0;
    std::uint16_t Column37 = 0;
    float Column38 = 0;
    std::uint8_t Column39 = 0;
    std::uint32_t Column40 = 0;
    std::uint64_t Column44 = 0;
    std::uint8_t Column50 = 0;
    FixedText<50> Column55;
};

struct EventMonsterRecord
{
    std::int32_t EventMonsterUID = 0;
    std::int32_t ServerGroupID = 0;
    GameDateTime StartTime;
    GameDateTime EndTime;
    std::uint16_t MapIndex = 0;
    std::uint8_t ReqMinLevel = 0;
    std::uint8_t ReqMaxLevel = 0;
    std::uint32_t ExceptMonster = 0;
    std::int32_t MonsterNum = 0;
    std::int32_t MonsterCount = 0;
    std::int32_t DelayTime = 0;   ///< Seconds.
    std::int16_t Probability = 0; ///< Per 10000.
};

struct OutPostInfoRecord
{
    std::uint8_t Influence = 0;
    std::uint8_t NextWarTimeFlag = 0;
    std::int32_t OutPostMapIndex = 0;
    std::int32_t CityMapIndex = 0;
    std::int32_t GuildUID = 0;
    FixedText<30> GuildName;
    GameDateTime GetTime; ///< The last capture.
    GameDateTime NextWarTime;
};

struct ChannelingServerRecord
{
    std::uint32_t ServerID = 0;
    char ServerCode = 0;
    FixedText<20> ServerName;
};

/// An item that a character or a guild store holds.
struct CharacterItemRecord
{
    std::uint8_t Kind = 0;
    std::int64_t UniqueNumber = 0;
    std::uint32_t ItemNum = 0;
    const ItemInfoRecord* ItemInfo = nullptr; ///< In the item map of the window that loaded it.
    std::int32_t Column10 = 0;
    std::uint8_t ItemStorage = 0; ///< 1 storage, 2 guild storage.
    std::uint8_t Wear = 0;
    std::int32_t CurrentCount = 0;
    std::int32_t ItemWindowIndex = 0;
    std::int32_t PrefixCodeNum = 0;
    std::int32_t SuffixCodeNum = 0;
    std::int32_t EffectItemNum = 0;
    std::int32_t ShapeItemNum = 0;
    std::int32_t UsedTime = 0; ///< Seconds.
    GameDateTime CreatedTime;
    FixedText<40> ItemName;
    std::int32_t NumOfEnchants = 0;
};

struct SCHARACTER
{
    NameText AccountName;
    std::uint32_t AccountUniqueNumber = 0;
    NameText CharacterName;
    std::uint32_t UniqueNumber = 0; ///< 0: no character.
    std::uint8_t Gender = 0;
    std::uint8_t Column10 = 0, Column11 = 0;
    std::uint16_t Race = 0; ///< RACE_MASK and ACCOUNT_TYPE_MASK.
    std::uint16_t UnitKind = 0;
    std::uint8_t InfluenceType = 0;
    std::uint8_t SelectableInfluence = 0;
    std::uint8_t AutoStatType = 0;
    std::int16_t AttackPart = 0, DefensePart = 0, FuelPart = 0, SoulPart = 0, ShieldPart = 0, DodgePart = 0;
    FixedText<30> GuildName;
    std::uint32_t GuildUniqueNumber = 0;
    std::uint8_t Level = 0;
    double Experience = 0;
    double DownExperience = 0;
    std::int32_t DownSPI = 0;
    std::uint64_t BodyCondition = 0;
    std::int32_t Propensity = 0;
    std::uint8_t Status = 0;
    std::uint16_t PvPWin = 0, PvPLose = 0;
    std::uint16_t StartCityMapIndex = 0;
    std::int16_t HP = 0;
    float CurrentHP = 0;
    std::int16_t DP = 0;
    float CurrentDP = 0;
    std::int16_t SP = 0;
    std::int16_t CurrentSP = 0;
    std::int16_t EP = 0;
    float CurrentEP = 0;
    FixedText<40> Column35;
    std::uint8_t Column36 = 0;
    double Column37 = 0;
    std::uint16_t MapIndex = 0;
    std::uint16_t ChannelIndex = 0;
    float PositionX = 0, PositionY = 0, PositionZ = 0; ///< Y is the height.
    std::uint8_t MaxLevel = 0;
    std::uint8_t BonusStat = 0;
    std::uint8_t BonusStatPoint = 0;
    std::uint64_t Column50 = 0;
    std::int32_t RacingPoint = 0;
    std::uint64_t TotalPlayTime = 0; ///< Seconds.
    GameDateTime CreatedTime;
    GameDateTime LastConnectedTime;
    GameDateTime Column55;
    std::int32_t ArenaWP = 0, ArenaCWP = 0, ArenaWin = 0, ArenaLose = 0, ArenaDisconnect = 0;
    std::uint64_t PCBangTotalPlayTime = 0;
    std::uint32_t Column62 = 0;
    NameText NickName;
};

using ItemMap = std::map<std::int32_t, ItemInfoRecord>;
using ItemNameMap = std::map<std::string, ItemInfoRecord>; ///< By "<name> <number>", which is the record's name too.
using EnchantMap = std::map<std::int32_t, EnchantInfoRecord>;
using RareMap = std::map<std::int32_t, RareItemInfoRecord>;
using RareNameMap = std::map<std::string, RareItemInfoRecord>;
using MonsterList = std::vector<MonsterListRecord>;
