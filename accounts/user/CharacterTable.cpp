/*
 * Turns a character record into the labelled text rows of the user-management window. The order of
 * the list is the order on screen, and the number of rows is the same for every character. The
 * leaders passed in must be those of the character's own influence, since the leader row is found
 * by comparing unique numbers with them.
 */
#include "accounts/user/CharacterTable.h"

#include "common/text/GameTexts.h"
#include "common/text/LevelExperience.h"
#include "common/util/WholePart.h"

namespace
{

CharacterTableRow LeaderRow(const SCHARACTER& character, const InfluenceLeaders& leaders)
{
    // Indexed by rank, in step with the leaders array, which must not hold more than these three
    // entries.
    const std::array<CharacterTableRow, 3> rows{{{"Influence Leader CharacterName", "Leader"},
                                                 {"Influence Sub1Leader CharacterName", "Sub1Leader"},
                                                 {"Influence Sub2Leader CharacterName", "Sub2Leader"}}};
    // The first match wins. A character who is the second entry gets the label of the first
    // subleader and the value "Sub1Leader".
    for (std::size_t rank = 0; rank < leaders.size(); ++rank)
        if (leaders[rank].UniqueNumber == character.UniqueNumber)
            return rows[rank];
    // A character who leads nothing still gets a row, with the first label and a blank value, so
    // the rows below keep their places.
    return {rows[0].label, ""};
}

} // namespace

std::vector<CharacterTableRow> GetCharacterTable(const SCHARACTER& c, const InfluenceLeaders& leaders)
{
    using std::to_string;
    // One whole number of seconds serves both the readable time span and the count in brackets, so
    // the two agree.
    const auto playSeconds = static_cast<std::uint32_t>(c.TotalPlayTime);
    // The Race field packs two things, which the two masks separate into the Race and Authority
    // rows. Position prints X and Z in the brackets and Y after "H:". A status without a name
    // shows "(null)" with its number, so an unknown value can still be read.
    return {
        {"AccountName", Format("%s(%d)", c.AccountName, c.AccountUniqueNumber)},
        {"CharacterName", Format("%s(%d)", c.CharacterName, c.UniqueNumber)},
        {"NickName", c.NickName.String()},
        {"MapIndex", Format("%d(%d)", c.MapIndex, c.ChannelIndex)},
        {"Position", Format("(%d, %d) H:%d", WholePart(c.PositionX), WholePart(c.PositionZ), WholePart(c.PositionY))},
        {"StartCityMapIndex", to_string(c.StartCityMapIndex)},
        {"SEX", c.Gender != 0 ? "Woman" : "Man"},
        {"Race", GetRaceString(c.Race & RACE_MASK)},
        {"Authority", GetRaceString(c.Race & ACCOUNT_TYPE_MASK)},
        {"Kind of Unit", GetGearTypeString(c.UnitKind)},
        {"Influence", Format("%s(%d)", GetInfluenceTypeString(c.InfluenceType), c.InfluenceType)},
        LeaderRow(c, leaders),
        {"Selectable Influence", to_string(c.SelectableInfluence)},
        {"Level", to_string(c.Level)},
        {"Max Level", to_string(c.MaxLevel)},
        {"Experience", Format("%5.2f %%, %10.0f", GetLevelExperiencePercent(c.Level, c.Experience), c.Experience)},
        {"Down Experience", Format("%5.2f", c.DownExperience)},
        {"Dwon SPI on death", to_string(c.DownSPI)},
        {"War Record", Format("W%d/L%d/D%d", c.ArenaWin, c.ArenaLose, c.ArenaDisconnect)},
        {"WP", to_string(c.ArenaWP)},
        {"CWP", to_string(c.ArenaCWP)},
        {"HP", Format("%5.2f/%d", c.CurrentHP, c.HP)},
        {"DP", Format("%5.2f/%d", c.CurrentDP, c.DP)},
        {"SP", Format("%d/%d", c.CurrentSP, c.SP)},
        {"EP", Format("%5.2f/%d", c.CurrentEP, c.EP)},
        {"Auto Stat Type", GetAutoStatTypeString(c.AutoStatType)},
        {"Attack Part", to_string(c.AttackPart)},
        {"Defense Part", to_string(c.DefensePart)},
        {"Fuel Part", to_string(c.FuelPart)},
        {"Soul Part", to_string(c.SoulPart)},
        {"Shield Part", to_string(c.ShieldPart)},
        {"Dodge Part", to_string(c.DodgePart)},
        {"Guild Name", Format("%s(%u)", c.GuildName, c.GuildUniqueNumber)},
        {"Propensity", to_string(c.Propensity)},
        {"Status", Format("%s(%d)", GetCharacterStatusString(c.Status).value_or("(null)"), c.Status)},
        {"PVP", Format("%dwin %dlost", c.PvPWin, c.PvPLose)},
        {"RacingPoint", to_string(c.RacingPoint)},
        {"BonusStat", to_string(c.BonusStat)},
        {"BonusStatPoint", to_string(c.BonusStatPoint)},
        {"Total Connecting Time", Format("%s(%dsecond)", GetTimeSpanString(playSeconds), playSeconds)},
        {"Created Time", c.CreatedTime.GetDateTimeString()},
        {"Last Connected Time", c.LastConnectedTime.GetDateTimeString()},
    };
}
