#pragma once

#include "accounts/user/UserStore.h"

struct CharacterTableRow
{
    const char* label;
    std::string value;
};

/// A character's values, in the words and the order in which the user-management window shows them.
std::vector<CharacterTableRow> GetCharacterTable(const SCHARACTER& character, const InfluenceLeaders& leaders);
