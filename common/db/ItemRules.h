#pragma once

#include "common/db/GameRecords.h"

#include <optional>

// What the game's rules say of items, as far as several tools need it.

/// The groups of a required-gear mask, and of an event's unit kinds.
enum GearMask : std::uint16_t
{
    GEAR_MASK_B = 0x000F,
    GEAR_MASK_M = 0x00F0,
    GEAR_MASK_A = 0x0F00,
    GEAR_MASK_I = 0xF000,
    GEAR_MASK_ALL = 0xFFFF,
};

struct GearGroup
{
    GearMask mask;
    const char* text;
};

inline constexpr std::array<GearGroup, 4> GEAR_GROUPS{
    {{GEAR_MASK_B, "B-Gear"}, {GEAR_MASK_M, "M-Gear"}, {GEAR_MASK_A, "A-Gear"}, {GEAR_MASK_I, "I-Gear"}}};

/// Whether there is a group of which both masks have a bit, though not necessarily the same one.
bool ShareGearGroup(std::uint16_t left, std::uint16_t right);

bool IsWeaponKind(int kind);
/// A character holds an item of such a kind as one stack with a count, and any other one to a row.
bool IsCountableKind(int kind);
/// Weapons and armor.
bool TakesRareOptions(int kind);
/// Whether a rare option, a card, an effect or a shape that asks for `requiredKind` can go on an item of `kind`.
bool FitsItemKind(int requiredKind, int kind);

/// The value of the item's first effect with this parameter, if it has one.
std::optional<float> FindDesParameter(const ItemInfoRecord& item, std::uint16_t parameter);

enum class RareSlot
{
    Prefix,
    Suffix,
};

/// The options that can go in the slot of an item of the kind, by ascending code. They point into the map.
std::vector<const RareItemInfoRecord*> GetRareOptions(const RareMap& rares, RareSlot slot, int kind);

// As lists offer them: "Keen(1)    [DES_MINATTACK_01(0.05), DES_MAXATTACK_01(0.05)]".
std::string GetRareOptionText(const RareItemInfoRecord& rare);
std::string GetEnchantCardText(const ItemInfoRecord& card);

/// The place of an item that is fitted in a partner.
inline constexpr std::int32_t HIDDEN_WINDOW_INDEX = 98;
/// The storage that holds the item, or else its place in the inventory.
std::string GetPositionText(const CharacterItemRecord& item);
