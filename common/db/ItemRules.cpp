#include "common/db/ItemRules.h"

#include "common/text/Format.h"
#include "common/text/GameTexts.h"

namespace
{

constexpr std::int32_t FIRST_PREFIX_CODE = 1;
constexpr std::int32_t FIRST_SUFFIX_CODE = 5000;

bool IsBetween(int kind, ItemKind first, ItemKind last)
{
    return kind >= first && kind <= last;
}

template <class Record>
std::string TextWithEffects(std::string_view name, std::int32_t number, const Record& record)
{
    std::string effects;
    for (std::size_t i = 0; i < Record::EFFECT_COUNT; ++i)
        if (record.DesParameter[i] != DES_NULL)
            effects += Format("%s%s(%4.2f)", effects.empty() ? "" : ", ", GetDesParameterString(record.DesParameter[i]),
                              record.ParameterValue[i]);
    return Format("%s(%d)    [%s]", name, number, effects);
}

} // namespace

bool ShareGearGroup(std::uint16_t left, std::uint16_t right)
{
    return std::ranges::any_of(GEAR_GROUPS,
                               [=](const GearGroup& group) { return (left & group.mask) && (right & group.mask); });
}

bool IsWeaponKind(int kind)
{
    return IsBetween(kind, ITEMKIND_AUTOMATIC, ITEMKIND_DECOY);
}

bool IsCountableKind(int kind)
{
    switch (kind)
    {
    case ITEMKIND_ENERGY:
    case ITEMKIND_INGOT:
    case ITEMKIND_CARD:
    case ITEMKIND_ENCHANT:
    case ITEMKIND_BULLET:
    case ITEMKIND_QUEST:
    case ITEMKIND_GAMBLE:
    case ITEMKIND_PREVENTION_DELETE_ITEM:
    case ITEMKIND_INFLUENCE_BUFF:
    case ITEMKIND_INFLUENCE_GAMEEVENT: return true;
    default: return false;
    }
}

bool TakesRareOptions(int kind)
{
    return IsWeaponKind(kind) || kind == ITEMKIND_DEFENSE;
}

bool FitsItemKind(int requiredKind, int kind)
{
    if (requiredKind == kind)
        return true;
    switch (requiredKind)
    {
    case ITEMKIND_ALL_ITEM: return true;
    case ITEMKIND_ALL_WEAPON: return IsWeaponKind(kind);
    case ITEMKIND_PRIMARY_WEAPON_ALL:
    case ITEMKIND_PRIMARY_WEAPON_1: return IsBetween(kind, ITEMKIND_AUTOMATIC, ITEMKIND_MASSDRIVE);
    case ITEMKIND_SECONDARY_WEAPON_ALL: return IsBetween(kind, ITEMKIND_ROCKET, ITEMKIND_DECOY);
    case ITEMKIND_SECONDARY_WEAPON_1: return IsBetween(kind, ITEMKIND_ROCKET, ITEMKIND_MINE);
    case ITEMKIND_SECONDARY_WEAPON_2: return IsBetween(kind, ITEMKIND_SHIELD, ITEMKIND_DECOY);
    default: return false;
    }
}

std::optional<float> FindDesParameter(const ItemInfoRecord& item, std::uint16_t parameter)
{
    for (std::size_t i = 0; i < ItemInfoRecord::EFFECT_COUNT; ++i)
        if (item.DesParameter[i] == parameter)
            return item.ParameterValue[i];
    return std::nullopt;
}

std::vector<const RareItemInfoRecord*> GetRareOptions(const RareMap& rares, RareSlot slot, int kind)
{
    std::vector<const RareItemInfoRecord*> options;
    if (!TakesRareOptions(kind))
        return options;
    for (const auto& [code, rare] : rares)
        if (code >= FIRST_PREFIX_CODE && (code >= FIRST_SUFFIX_CODE) == (slot == RareSlot::Suffix) &&
            FitsItemKind(rare.ReqItemKind, kind))
            options.push_back(&rare);
    return options;
}

std::string GetRareOptionText(const RareItemInfoRecord& rare)
{
    return TextWithEffects(rare.RareName, rare.RareCode, rare);
}

std::string GetEnchantCardText(const ItemInfoRecord& card)
{
    return TextWithEffects(card.ItemName, card.ItemNum, card);
}

std::string GetPositionText(const CharacterItemRecord& item)
{
    if (item.ItemStorage == 1)
        return "Storage";
    if (item.ItemStorage == 2)
        return "Guild Storage";
    return item.ItemWindowIndex == HIDDEN_WINDOW_INDEX ? "Hidden" : std::to_string(item.ItemWindowIndex);
}
