#include "common/db/ItemRules.h"

#include "tests/support/Basics.h"

TEST(ItemRules, ARequiredKindFitsItsOwnRangeOfKinds)
{
    // The required kind, then the first and the last of the kinds 0 to 38 that it fits.
    const std::array<std::array<int, 3>, 9> cases{{{40, 0, 38},
                                                   {43, 0, 15},
                                                   {44, 0, 7},
                                                   {45, 0, 7},
                                                   {46, 1, 0},
                                                   {47, 8, 15},
                                                   {48, 8, 11},
                                                   {49, 12, 15},
                                                   {16, 16, 16}}};
    for (const auto& [required, first, last] : cases)
        for (int kind = 0; kind <= 38; ++kind)
            EXPECT_EQ(FitsItemKind(required, kind), kind >= first && kind <= last) << required << " on " << kind;
}

TEST(ItemRules, RareOptionsAreOfferedBySlotAndWrittenWithTheirEffects)
{
    RareMap rares;
    for (const int code : {0, 4999, 5000})
        rares[code] = {.RareCode = code, .RareName = "100%", .ReqItemKind = 40};
    rares[4999].DesParameter = {0, 13, 0, 0, 0, 0, 0, 0, 105};
    rares[4999].ParameterValue = {9, 0.5, 0, 0, 0, 0, 0, 0, 12};

    EXPECT_THAT(GetRareOptions(rares, RareSlot::Prefix, 16), ElementsAre(&rares[4999]));
    EXPECT_THAT(GetRareOptions(rares, RareSlot::Suffix, 0), ElementsAre(&rares[5000]));
    EXPECT_THAT(GetRareOptions(rares, RareSlot::Prefix, 17), IsEmpty());
    EXPECT_EQ(GetRareOptionText(rares[4999]), "100%(4999)    [DES_HP(0.50), DES_ENCHANT_INITIALIZE(12.00)]");
    EXPECT_EQ(GetRareOptionText(rares[5000]), "100%(5000)    []");
}
