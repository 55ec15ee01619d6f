/*
 * Edits one character along two separate paths. Typed values wait until OK, when the readers that
 * the field builders registered in the constructor copy them into m_edited, checks follow, and the
 * opener gets the result. The leader boxes, the influence reset and the delete ask for the edit
 * right and write to the database at once, leaving m_needsReload or m_deleted for the opener to
 * look at. These immediate actions work from m_stored, the record as it was loaded, so values
 * typed but not yet saved have no effect on them.
 */
#include "accounts/character/CharacterInfoDlg.h"

#include "accounts/character/CharacterStore.h"
#include "common/db/VornDBLogWriter.h"
#include "common/text/LevelExperience.h"
#include "common/util/WholePart.h"

#include <QGroupBox>

namespace
{

// The one race that OK accepts. The other races are listed so that a stored one can be shown.
constexpr std::uint16_t PLAYER_RACE = 2;
// The text in ConfirmLeaderChange repeats this number, so change both together.
constexpr int MIN_SUB_LEADER_LEVEL = 40;

// The texts for one kind of seat. The set and cancel texts each take one %s, the name of the
// influence.
struct LeaderQuestions
{
    const char* serversDown;
    FormatText cancel;
    FormatText set;
};

constexpr LeaderQuestions LEADER_QUESTIONS{
    "IMServer and FieldServer must be shutdown if you want to change Influence Leader setting change.\n\n"
    "  IMServer and FieldServer is shutdowned?",
    "This character set a '%s' Influence Leader.\n\n  Would you cancel this setting? (Will be change immediately)",
    "Would you set this characer to Influence Leader of '%s'? (Will be change immediately)"};

constexpr LeaderQuestions SUB_LEADER_QUESTIONS{
    "IMServer and FieldServer must be shutdown if you want to change Influence SubLeader setting change.\n\n"
    "  IMServer and FieldServer is shutdowned?",
    "This character set a '%s' Influence SubLeader.\n\n  Would you cancel this setting? (Will be change immediately)",
    "Would you set this characer to Influence SubLeader of '%s'? (Will be change immediately)"};

// Only these two influences have leader seats here; a click on a leader box for any other ends
// without a write.
bool HasLeaders(std::uint8_t influence)
{
    return influence == INFLUENCE_CARTHEN || influence == INFLUENCE_OSWYN;
}

// Gives the text that explains why the account may not change, or null if it may.
const char* GetInfluenceRefusal(std::optional<std::int32_t> code)
{
    // A missing code becomes -1 and falls to the default, so an empty answer refuses the change
    // instead of allowing it.
    switch (code.value_or(-1))
    {
    case 0: return nullptr;
    case 16460: return "Account can't change influece because you had a character of leader candidate !!";
    case 16462: return "Account can't change influece because you had a character of guild master !!";
    case 16657: return "Account can't change influece because you had a character of leader or sub leader !!";
    default: return "Account can't change influece !!";
    }
}

} // namespace

// Fills the field from m_stored and registers a reader that later copies it into whichever record
// is passed in. A field made without this helper, such as the name or the race, has to be read by
// hand in GetCharacterFromControls.
template <class T>
CNumberField<T>* CCharacterInfoDlg::Field(const char* name, T SCHARACTER::*member)
{
    auto* field = new CNumberField<T>(name);
    field->SetValue(m_stored.*member);
    m_readers.push_back([=](SCHARACTER& character) { return field->Read(character.*member); });
    return field;
}

// Keeps the fraction that the box cannot show. A stored 12.7 stays 12.7 while the box still holds
// its first text, and a typed 13 is stored as 13.0. Typing the first text again counts as no edit.
CNumberField<std::int32_t>* CCharacterInfoDlg::WholeField(const char* name, float SCHARACTER::*member)
{
    auto* field = new CNumberField<std::int32_t>(name);
    const QString shown = QString::number(WholePart(m_stored.*member));
    field->setText(shown);
    m_readers.push_back([=](SCHARACTER& character) {
        std::int32_t value = 0;
        // Leaving the member alone keeps the stored fraction, because OnOK fills the record from
        // m_stored before the readers run.
        if (field->text() == shown)
            return true;
        if (!field->Read(value))
            return false;
        character.*member = static_cast<float>(value);
        return true;
    });
    return field;
}

CCharacterInfoDlg::CCharacterInfoDlg(const SCHARACTER& character, const InfluenceLeaders& leaders,
                                     const EditContext& context, QWidget* owner)
    : CEditorDialog("Character Infomation Edit", context, owner), m_stored(character)
{
    using C = SCHARACTER;
    m_race = new CChoiceField("raceList", {{"Mereth", 1}, {"TIRN", PLAYER_RACE}, {"Tavrel", 4}, {"Shrine", 8}});
    // The unknown entry must stay last, since OnInitDialog selects it by position. It shares the
    // neutral value, so that is what OK reads from it.
    m_influence = new CChoiceField("influenceList", {{"Neutral", INFLUENCE_NEUTRAL},
                                                     {"Carthen", INFLUENCE_CARTHEN},
                                                     {"Oswyn", INFLUENCE_OSWYN},
                                                     {"Mereth federation army", INFLUENCE_MERETH},
                                                     {"Unknown Influence", INFLUENCE_NEUTRAL}});
    // Made ahead of the layout because the percent box takes its width from the level box, and
    // CheckExperience later needs both pointers. Their readers therefore run first.
    m_level = Field("levelEdit", &C::Level);
    m_experience = Field("experienceEdit", &C::Experience);
    m_percent->setMaximumWidth(m_level->sizeHint().width());
    // Rank 0 is the main leader, and 1 and 2 are the sub leaders. The same rank indexes the boxes
    // and the store functions, so the three orders must agree.
    for (std::size_t rank = 0; rank < leaders.size(); ++rank)
    {
        m_leaderBoxes[rank]->setChecked(leaders[rank].UniqueNumber == character.UniqueNumber);
        // The clicked signal comes from the user and not from setChecked, so the handler can
        // correct the ticks without calling itself again.
        connect(m_leaderBoxes[rank], &QCheckBox::clicked, this, [this, rank] { OnBnClickedLeaderBox(rank); });
    }
    const auto gauge = [](QWidget* current, QWidget* maximum) {
        return Row{Share(1, current), "/", Share(1, maximum)};
    };

    Row{
        Column{
            Form{{"CharacterName:", m_name},
                 {"MapIndex:", Row{Field("mapEdit", &C::MapIndex), "Channel:", Field("channelEdit", &C::ChannelIndex)}},
                 {"Position:", Row{"X:", WholeField("xEdit", &C::PositionX), "Z:", WholeField("zEdit", &C::PositionZ)}},
                 {"Race:", m_race},
                 {"Authority:", m_authority},
                 {"InfluenceType:", m_influence},
                 {"Influence Leader:", Row{m_leaderBoxes[0], m_leaderBoxes[1], m_leaderBoxes[2]}},
                 {"Level:", m_level},
                 {"Experience:", Row{m_experience, m_percent, "%"}},
                 {"HP:", gauge(WholeField("currentHpEdit", &C::CurrentHP), Field("hpEdit", &C::HP))},
                 {"DP:", gauge(WholeField("currentDpEdit", &C::CurrentDP), Field("dpEdit", &C::DP))},
                 {"SP:", gauge(Field("currentSpEdit", &C::CurrentSP), Field("spEdit", &C::SP))},
                 {"EP:", gauge(WholeField("currentEpEdit", &C::CurrentEP), Field("epEdit", &C::EP))},
                 {"Propensity:", Field("propensityEdit", &C::Propensity)},
                 {"PCBangTotalPlayTime:", Field("pcRoomTimeEdit", &C::PCBangTotalPlayTime)}},
            Stretch{},
            Group("Account", Row{Button("initializeInfluenceButton", "Account initialize influence",
                                        [this] { OnBnClickedAccountInitializeInfluence(); }),
                                 Stretch{}}),
        },
        Column{
            Group("Stat", Form{{"AttackPart:", Field("attackEdit", &C::AttackPart)},
                               {"DefensePart:", Field("defenseEdit", &C::DefensePart)},
                               {"FuelPart:", Field("fuelEdit", &C::FuelPart)},
                               {"SoulPart:", Field("soulEdit", &C::SoulPart)},
                               {"ShieldPart:", Field("shieldEdit", &C::ShieldPart)},
                               {"DodgePart:", Field("dodgeEdit", &C::DodgePart)},
                               {"Bonus Stat:", Field("bonusStatEdit", &C::BonusStat)},
                               {"Bonus Stat Point:", Field("bonusStatPointEdit", &C::BonusStatPoint)}}),
            Group("ARENA", Form{{"WP:", Field("wpEdit", &C::ArenaWP)},
                                {"CWP:", Field("cwpEdit", &C::ArenaCWP)},
                                {"Win:", Field("winEdit", &C::ArenaWin)},
                                {"Lose:", Field("loseEdit", &C::ArenaLose)},
                                {"DisConnect:", Field("disconnectEdit", &C::ArenaDisconnect)}}),
            Stretch{},
            Button("deleteButton", "Character Delete!", [this] { OnBnClickedCharacterDelete(); }),
        },
    }
        .ApplyWithoutMarginsTo(m_values);
    // The buttons stay outside m_values, so the dialog can still be closed when that panel is
    // disabled.
    Column{m_values, Buttons{OkButton(), CancelButton()}}.ApplyTo(this);
}

bool CCharacterInfoDlg::OnInitDialog()
{
    m_name->SetText(m_stored.CharacterName);
    m_percent->SetText(std::to_string(WholePart(GetLevelExperiencePercent(m_stored.Level, m_stored.Experience))));

    // Bits that match no entry leave their list unselected.
    m_race->setCurrentIndex(-1);
    // Race packs the race and the account's authority into one number. Each list gets its own
    // bits, and GetCharacterFromControls joins them again.
    m_race->Select(m_stored.Race & RACE_MASK);
    m_authority->setCurrentIndex(-1);
    m_authority->Select(m_stored.Race & ACCOUNT_TYPE_MASK);
    // Isolates the lowest set bit, since the list can show one influence at a time. For example, 6
    // (binary 110) gives 2, and 0 stays 0.
    const int lowestInfluenceBit = m_stored.InfluenceType & -m_stored.InfluenceType;
    if (!m_influence->Select(lowestInfluenceBit))
        m_influence->setCurrentIndex(m_influence->count() - 1);

    // The list is for display; the influence changes through the account reset. OK still reads its
    // value.
    m_influence->setEnabled(false);
    // The sub leader boxes stay enabled here, and ConfirmLeaderChange turns their clicks down when
    // the influence has no leaders.
    m_leaderBoxes[0]->setEnabled(HasLeaders(m_stored.InfluenceType));
    // Disabling the panel also disables everything inside it, including the delete and reset
    // buttons.
    m_values->setEnabled(m_editable);
    return true;
}

void CCharacterInfoDlg::OnOK()
{
    // Without the edit right, OK closes the dialog like Cancel, so the opener has nothing to save.
    if (!m_editable)
        return EndDialog(false);
    // Every attempt starts again from the stored record. Nothing from a refused attempt remains,
    // and members without a field, such as RacingPoint and UniqueNumber, keep their values.
    m_edited = m_stored;
    if (GetCharacterFromControls(m_edited))
        EndDialog(true);
}

// Fills the record step by step and stops at the first problem, so the record is complete only
// when this returns true.
bool CCharacterInfoDlg::GetCharacterFromControls(SCHARACTER& character)
{
    // The readers have to run before CheckExperience, which relies on the level and experience
    // they copy.
    if (!std::ranges::all_of(m_readers, [&](const auto& read) { return read(character); }))
        return false;

    if (m_race->Value() != PLAYER_RACE)
        return Refuse(m_race, "Invalid Race !!");
    // Authority bits that match no entry leave the list unselected, and the stored bits are then
    // carried over unchanged.
    const int authority = m_authority->currentIndex() < 0 ? m_stored.Race & ACCOUNT_TYPE_MASK : m_authority->Value();
    character.Race = static_cast<std::uint16_t>(PLAYER_RACE | authority);

    character.InfluenceType = m_influence->Value<std::uint8_t>();
    // This influence is in the list so that it can be shown, but it cannot be saved from here.
    if (character.InfluenceType == INFLUENCE_MERETH)
        return Refuse(m_influence, "Invalid Influence !!");

    if (!CheckExperience(character))
        return false;
    const auto name = m_name->ReadEdited<sizeof(NameText)>();
    if (!name)
        return false;
    // No search would find a character without a name.
    if (!name->kept && (name->text.empty() || name->IsTooLong()))
        return Refuse(m_name, Format("Invalid CharacterName length !!(Max Length: %dBytes)", sizeof(NameText)));
    character.CharacterName = name->Field();
    return true;
}

// Checks that the experience belongs to the level. If this level started at 1000 and the next at
// 2000, the limit would be 1999: 1000 and 1998 pass, 1999 does not.
bool CCharacterInfoDlg::CheckExperience(SCHARACTER& character)
{
    const double start = GetLevelStartExperience(character.Level);
    // The highest level has no next level to bound it, so the experience is replaced instead of
    // checked.
    if (character.Level >= MAX_CHARACTER_LEVEL)
    {
        // The assignments inside the calls keep the record and the boxes equal.
        m_level->SetValue(character.Level = MAX_CHARACTER_LEVEL);
        m_experience->SetValue(character.Experience = start);
        return true;
    }
    const double limit = GetLevelStartExperience(character.Level + 1) - 1;
    return (character.Experience >= start && character.Experience < limit) ||
           Refuse(m_experience, Format("Experience point set up error : Level %2d ==> Exp(%.1f ~ %.1f)",
                                       character.Level, start, limit));
}

// The gate for the three immediate actions. It asks at the moment of the click, while m_editable
// was settled when the dialog was built.
bool CCharacterInfoDlg::CheckRight()
{
    return m_context.RequireEditRight(this, "Now, you can't update Character !! Retry");
}

void CCharacterInfoDlg::OnBnClickedLeaderBox(std::size_t rank)
{
    constexpr std::array STORES{StoreInflLeader, StoreInflSubLeader, StoreInflSubLeader2};
    QCheckBox* box = m_leaderBoxes[rank];
    // The box has already changed when the click arrives, so this is the state the user wants, not
    // the stored one.
    const bool seated = box->isChecked();

    Failures failures;
    // The order matters: the questions come first, then the right, and the write happens only if
    // both agree. If any step says no, the box goes back to its former state.
    if (ConfirmLeaderChange(rank, seated) && CheckRight() && STORES[rank](m_context.db, m_stored, seated, failures))
    {
        m_needsReload = true;
        // Ticking Sub1 leaves Sub1 as the single ticked box, and unticking it leaves none.
        for (QCheckBox* each : m_leaderBoxes)
            each->setChecked(each == box && seated);
    }
    else
        box->setChecked(!seated);
    // Runs after success too, because StoreInflLeader can write the seat and still report that the
    // item or the city failed.
    TellFailures(this, failures);
}

bool CCharacterInfoDlg::ConfirmLeaderChange(std::size_t rank, bool seated)
{
    // Uses the stored level, so a higher level typed into the box does not count until it is saved
    // and the editor is opened again. The limit holds for emptying a seat as well as for taking
    // one.
    if (rank > 0 && m_stored.Level < MIN_SUB_LEADER_LEVEL)
    {
        // The question serves as a notice; either answer ends in a refusal.
        std::ignore = AskYesNo(this, "Required Level 40");
        return false;
    }
    const LeaderQuestions& questions = rank == 0 ? LEADER_QUESTIONS : SUB_LEADER_QUESTIONS;
    // An influence without leaders ends here with no question shown. Otherwise both questions need
    // a yes, and the second names the influence.
    return HasLeaders(m_stored.InfluenceType) && AskYesNo(this, questions.serversDown) &&
           AskYesNo(this,
                    Format(seated ? questions.set : questions.cancel, GetInfluenceTypeString(m_stored.InfluenceType)));
}

// Returns true only for code 0. In every other case the user has already been told the reason when
// this returns.
bool CCharacterInfoDlg::DBQ_CheckEnableChangeInfluence()
{
    const auto checked = CheckEnableChangeInfluence(m_context.db, m_stored.AccountUniqueNumber);
    const char* refusal = checked ? GetInfluenceRefusal(checked.row)
                                  : "DB Execute Error !!(CCharacterInfoDlg::DBQ_CheckEnableChangeInfluence#)";
    if (refusal)
        Tell(this, refusal);
    return !refusal;
}

void CCharacterInfoDlg::OnBnClickedAccountInitializeInfluence()
{
    if (!CheckRight())
        return;
    // The specific reason has been shown by the check, and this general message follows it.
    if (!DBQ_CheckEnableChangeInfluence())
        return Tell(this, "Fail to update character infomation !!");
    if (!InitAccountInfluence(m_context.db, m_stored.AccountUniqueNumber))
        return Tell(this, "Fail to change influence account !!");

    // Set as soon as the reset has succeeded, so the opener reloads even if the server message
    // below cannot be sent.
    m_needsReload = true;
    m_influence->Select(INFLUENCE_NEUTRAL);
    Tell(this, "Success !!");
    const MSG_PA_ADMIN_RELOAD_GUILD_INFO reload{m_stored.GuildUniqueNumber, m_stored.UniqueNumber};
    // A guild number of 0 means there is no guild to reload, so nothing is sent. A failed send is
    // reported, but the database change stands.
    if (reload.GuildUniqueNumber != 0 && !m_context.tool.SendToPreServer(EncodeMessage(reload)))
        Tell(this, PRESERVER_DISCONNECTED);
    // Closing as not accepted drops any typed values, which were based on the record before the
    // reset.
    EndDialog(false);
}

// Asks, checks the right, rules out a guild commander, and deletes last. Each step returns early,
// so a failure before the delete leaves the character as it was.
void CCharacterInfoDlg::OnBnClickedCharacterDelete()
{
    if (!AskYesNo(this, "Are you really delete this character?") || !CheckRight())
        return;
    const DbResult guild = FindCommandedGuild(m_context.db, m_stored.UniqueNumber);
    // A failed query must stop here, or its lack of rows would pass for a character without a
    // guild.
    if (!guild)
        return Tell(this, "Failed to call PROCEDURE_080827_0077");
    if (guild.rowCount > 0)
        return Tell(this, "This character is guild commander. cannot delete guild commander character.");
    if (!DeleteCharacter(m_context.db, m_stored.UniqueNumber))
        return Tell(this, "Failed to call PROCEDURE_080822_0045");

    // Logged or not, there is no character left to edit. The row names the operator in place of the account.
    m_deleted = true;
    // A log failure changes only the message, since the delete has already been done.
    const bool logged = CVornDBLogWriter::InsertLog_User_Game_Start_End(
        T1_FL_LOG_DELETE_CHARACTER_BY_ADMIN, m_context.db, {m_stored.UniqueNumber}, m_stored.CharacterName,
        m_stored.AccountUniqueNumber, m_context.tool.GetLoginID());
    Tell(this, logged ? "Success" : LOG_NOT_WRITTEN);
    // Not accepted, so that the opener does not save a character that is gone; WasDeleted tells it
    // what happened.
    EndDialog(false);
}
