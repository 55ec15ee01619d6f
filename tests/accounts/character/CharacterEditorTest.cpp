/*
 * Works the character editor through its own widgets and then checks every side of the result: the
 * boxes shown, the procedure calls, the stored rows, the account window and the messages sent out.
 * A test loads the character numbered 104, queues its answers and faults, and hands a script to
 * Edit, which runs it in the dialog. Answers, faults and scripts must be in place before the click
 * that needs them. Told() yields what was said since it was last asked, so each check names only
 * the boxes of its own step.
 */
#include "tests/accounts/EditorTest.h"

namespace
{

constexpr const char* SAVED = "Character information has been updated succesfully.";
// Selects the whole row, so a comparison before and after also catches a column that no field of
// the editor shows.
constexpr const char* CINDER = "SELECT * FROM td_Character WHERE UniqueNumber = 104";

class CharacterEditorTest : public EditorTest
{
protected:
    using Typed = std::vector<std::pair<const char*, std::string>>;

    // Types the texts in the order given and presses OK in a freshly opened editor. An empty list
    // presses OK alone, which is the untouched save.
    void Save(const Typed& fields)
    {
        Edit("editCharacterButton", [=](Ui ui) {
            for (const auto& [name, text] : fields)
                ui.Type(name, text);
            ui.Click("okButton");
        });
    }
};

} // namespace

TEST_F(CharacterEditorTest, SavesEachFieldInItsParameter)
{
    OpenCinder();
    // The level is beyond the highest one, and the time is above 4294967295, so it arrives whole
    // only if it is carried in 64 bits.
    Typed fields{{"nameEdit", "재"}, {"levelEdit", "120"}, {"pcRoomTimeEdit", "6000000000"}};
    // Numbers the fields from 1 for mapEdit to 26 for disconnectEdit. As these numbers all differ,
    // two parameters that were swapped would show in the expected call.
    for (int value = 1;
         const char* name : {"mapEdit",        "channelEdit",   "xEdit",      "zEdit",         "hpEdit",
                             "dpEdit",         "spEdit",        "epEdit",     "currentHpEdit", "currentDpEdit",
                             "currentSpEdit",  "currentEpEdit", "attackEdit", "defenseEdit",   "fuelEdit",
                             "soulEdit",       "shieldEdit",    "dodgeEdit",  "bonusStatEdit", "bonusStatPointEdit",
                             "propensityEdit", "wpEdit",        "cwpEdit",    "winEdit",       "loseEdit",
                             "disconnectEdit"})
        fields.emplace_back(name, std::to_string(value++));
    Save(fields);
    EXPECT_THAT(Told(), ElementsAre(SAVED));
    // ElementsAre also fixes the order: the new name is looked up, the row is updated, then come
    // two log rows, 49 with the old name and 50 with the new one. The typed level 120 goes out as
    // 115, together with the experience 64009001961 at which that level starts.
    EXPECT_THAT(
        TakeCalls(),
        ElementsAre(
            "vorn_PROCEDURE_080827_0047('재')",
            "vorn_PROCEDURE_080827_0048('재', smallint 1, smallint 2, float 3, float 4, smallint 2, tinyint 2, "
            "tinyint 115, float 64009001961, smallint 5, smallint 6, smallint 7, smallint 8, float 9, float 10, "
            "smallint 11, float 12, smallint 13, smallint 14, smallint 15, smallint 16, smallint 17, smallint 18, "
            "tinyint 19, tinyint 20, int 21, int 0, int 22, int 23, int 24, int 25, int 26, bigint 6000000000, int "
            "104)",
            "vorn_log_insert_item_trade(tinyint 49, int 104, smallint 0, bigint 0, int 0, int 0, int 0, 'Cinder', int "
            "104)",
            "vorn_log_insert_item_trade(tinyint 50, int 104, smallint 0, bigint 0, int 0, int 0, int 0, '재', int "
            "104)"));
    EXPECT_EQ(m_ui.Text("character1Edit"), "재");
    EXPECT_EQ(CharacterValue("CharacterName"), "재(104)");
}

TEST_F(CharacterEditorTest, AnUntouchedSaveChangesNothing)
{
    // These are values that a trip through text fields could round, cut or drop: fractions, a
    // negative map index, a time above 32 bits and a race number of 386 with several bits set.
    Sql("UPDATE td_Character SET Race = 2 + 128 + 256, PositionX = 1.5, CurrentHP = 0.25, RacingPoint = 7, "
        "MapIndex = -2, PCBangTotalPlayTime = 6000000000 WHERE UniqueNumber = 104");
    // Read after the update above and before the editor opens, so that it holds exactly what the
    // editor loads.
    const TextRows before = Sql(CINDER);
    OpenCinder();
    Save({});
    EXPECT_THAT(Told(), ElementsAre(SAVED));
    EXPECT_EQ(Sql(CINDER), before);
}

TEST_F(CharacterEditorTest, AStoredNameThatFillsTheFieldIsLoadedAndSavedWhole)
{
    OpenCinder();
    std::size_t reports = 0;
    // 20 bytes, one less, and 20 whose last character takes the last two. Another character is named by the first 19.
    for (const std::string& name : {std::string(20, 'N'), std::string(19, 'N'), std::string(18, 'N').append("별")})
        for (const char* retyped : {"", "nameEdit", "propensityEdit"})
        {
            // The namesake is what a 20 byte name becomes when cut to 19. In the name that ends in
            // 별, byte 19 falls inside that character, so the cut has to respect characters. The 19
            // byte name would be its own cut, a duplicate, and gets an unrelated namesake instead.
            const std::string namesake = name.size() == 20 ? std::string(CutAtCharacter(name, 19)) : "Namesake";
            // All nine rounds reuse the same two rows. Number 107 is removed before it is inserted
            // again, and Propensity goes back to 0 so that a 5 can only come from the current
            // round.
            Sql("DELETE FROM td_Character WHERE UniqueNumber = 107;"
                "INSERT INTO td_Character (UniqueNumber, CharacterName, AccountName, AccountUniqueNumber) VALUES "
                "(107, '" +
                namesake +
                "', 'dora', 14);"
                "UPDATE td_Character SET CharacterName = '" +
                name + "', Propensity = 0 WHERE UniqueNumber = 104");
            // Everyone else's rows, the namesake's included. A save that found its row by a
            // shortened name would change one of these.
            const TextRows others = Sql("SELECT * FROM td_Character WHERE UniqueNumber <> 104");
            // The PreServer is told of a change of authority by the name, which it takes only up to 19 bytes.
            const bool tellable = name.size() < 20;
            Answer({false}); // Keep the block, which lets the editor save.
            // The name was changed behind the window's back, so the account is searched again to
            // load it.
            Search("carl");
            EXPECT_THAT(Told(), ElementsAre("Do you want to unblock this account?"));
            m_ui.Click("character1Button");
            ASSERT_TRUE(WaitFor([this] { return m_ui.IsEnabled("editCharacterButton"); }));
            EXPECT_EQ(m_ui.Text("character1Edit"), name);
            EXPECT_EQ(CharacterValue("CharacterName"), name + "(104)");
            Edit("editCharacterButton", [&](Ui ui) {
                EXPECT_EQ(ui.Text("nameEdit"), name);
                // The comparison needs a std::string on one side; two const char pointers would be
                // compared by address.
                if (retyped == std::string("nameEdit"))
                    ui.Type("nameEdit", name);
                if (retyped == std::string("propensityEdit"))
                    ui.Type("propensityEdit", "5");
                if (tellable)
                    ui.Choose("authorityList", "Gamemaster");
                ui.Click("okButton");
            });
            EXPECT_THAT(Told(), ElementsAre(SAVED)) << name << ' ' << retyped;
            EXPECT_EQ(SqlValue("SELECT CharacterName || '/' || Propensity FROM td_Character WHERE UniqueNumber = 104"),
                      name + (retyped == std::string("propensityEdit") ? "/5" : "/0"));
            EXPECT_EQ(Sql("SELECT * FROM td_Character WHERE UniqueNumber <> 104"), others);
            if (!tellable)
                continue;
            // Waits for the message with this running number, because those of earlier rounds are
            // still counted. Only the three rounds with the 19 byte name get here, so reports ends
            // at 3.
            const sandbox::Bytes sent = WaitForMessage(T_PA_ADMIN_LOG_CHARACTER_RACEACCOUNTTYPE_CHANGE, ++reports);
            // The name field takes bytes 22 to 41. A name of 19 bytes fills it up to byte 40,
            // which leaves byte 41 for the closing zero checked next.
            EXPECT_EQ(sandbox::Reader(sent, 22).Text(20), name);
            EXPECT_EQ(sent.at(41), 0);
            // Takes the new authority back, so that choosing Gamemaster is a change again in the
            // next round.
            Sql("UPDATE td_Character SET Race = 2 WHERE UniqueNumber = 104");
        }

    // Its authority, which the PreServer would be told of under the first 19 bytes, the namesake's, is not changed.
    const TextRows before = Sql(CINDER);
    // The last round left character 104 with the name ending in 별, and the editor is opened on it
    // once more.
    ASSERT_TRUE(WaitFor([this] { return m_ui.IsEnabled("editCharacterButton"); }));
    Edit("editCharacterButton", [&](Ui ui) {
        ui.Choose("authorityList", "Gamemaster");
        ui.Click("okButton");
    });
    EXPECT_THAT(Told(), ElementsAre(HasSubstr("The character name " + std::string(18, 'N') + "별 has 20 bytes")));
    EXPECT_EQ(Sql(CINDER), before);
    // The count is still that of the loop, so the refused save sent no message.
    EXPECT_THAT(Received(T_PA_ADMIN_LOG_CHARACTER_RACEACCOUNTTYPE_CHANGE), SizeIs(reports));
}

TEST_F(CharacterEditorTest, ARefusedOrFailedSaveLeavesNoTrace)
{
    const TextRows before = Sql(CINDER);
    OpenCinder();
    // Each case is stopped by a different check, and the last one passes them all and fails in the
    // update itself. 32768 is one more than a smallint holds. The experience 64009001960 equals
    // the upper figure in its message and is refused too, so that end does not belong to level
    // 114.
    const std::vector<std::pair<Typed, std::string>> cases{
        {{{"nameEdit", std::string(20, 'a')}}, "Invalid CharacterName length !!(Max Length: 20Bytes)"},
        {{{"nameEdit", "aria"}}, "Error !!, Already exist CharacterName"},
        {{{"hpEdit", "32768"}}, "Please enter an integer between -32768 and 32767."},
        {{{"levelEdit", "114"}, {"experienceEdit", "64009001960"}},
         "Experience point set up error : Level 114 ==> Exp(59263218350.0 ~ 64009001960.0)"},
        {{{"nameEdit", "Ash"}}, "Error in character update."},
    };
    // Set once for all cases: those before the last are refused before the update is called, so
    // the fault is still waiting when "Ash" gets there.
    FailCall("vorn_PROCEDURE_080827_0048");
    for (const auto& [fields, told] : cases)
    {
        Save(fields);
        EXPECT_THAT(Told(), ElementsAre(told));
    }
    EXPECT_EQ(Sql(CINDER), before);
    EXPECT_THAT(Calls("vorn_log_insert_item_trade"), IsEmpty());
    EXPECT_EQ(m_ui.Text("character1Edit"), "Cinder");
    EXPECT_EQ(CharacterValue("CharacterName"), "Cinder(104)");
}

TEST_F(CharacterEditorTest, ANewAuthorityIsReportedAndANewCaseIsNoRename)
{
    OpenCinder();
    Edit("editCharacterButton", [](Ui ui) {
        // The refused race leaves the dialog open, and the same script goes on to correct it and
        // press OK again.
        ui.Choose("raceList", "Tavrel");
        ui.Click("okButton");
        ui.Choose("raceList", "TIRN");
        ui.Choose("authorityList", "Gamemaster");
        ui.Type("nameEdit", "CINDER");
        ui.Click("okButton");
    });
    EXPECT_THAT(Told(), ElementsAre("Invalid Race !!", SAVED));
    const sandbox::Bytes sent = WaitForMessage(T_PA_ADMIN_LOG_CHARACTER_RACEACCOUNTTYPE_CHANGE);
    EXPECT_EQ(sandbox::Reader(sent, 22).Text(20), "CINDER");
    // Follows the name field, which ends at byte 41. The numbers are little-endian: 0D is the
    // account 13 and 68 is the character 104.
    EXPECT_EQ(sandbox::Bytes(sent.begin() + 42, sent.end()), Hex("0D 00 00 00 68 00 00 00 00 00 00 01"));
    // This is the only call. A name that differs just in case is neither looked up with
    // vorn_PROCEDURE_080827_0047 nor logged as a rename.
    EXPECT_THAT(TakeCalls(), ElementsAre(StartsWith("vorn_PROCEDURE_080827_0048('CINDER'")));
}

TEST_F(CharacterEditorTest, LeaderBoxesStoreAtOnceOrGoBack)
{
    OpenCinder();
    Edit("editCharacterButton", [this](Ui ui) {
        // A click raises two questions; the first gets a yes and the second gets the value of
        // sure. The result shows the three boxes as digits, so "100" means that only the leader
        // box is checked.
        const auto click = [&](const char* box, bool sure) {
            Answer({true, sure});
            ui.Click(box);
            return Format("%d%d%d", ui.IsChecked("leaderBox"), ui.IsChecked("subLeader1Box"),
                          ui.IsChecked("subLeader2Box"));
        };
        EXPECT_EQ(click("leaderBox", false), "000");
        EXPECT_EQ(click("leaderBox", true), "100");
        // With the store failing, the box just clicked must go back while the leader box keeps its
        // check.
        FailCall("vorn_PROCEDURE_080827_0005");
        EXPECT_EQ(click("subLeader1Box", true), "100");
        EXPECT_EQ(Told().back(), "DB Execute Error !!(CCharacterInfoDlg::StoreInflSubLeader_)");
        EXPECT_EQ(click("leaderBox", true), "000");
        EXPECT_EQ(click("subLeader2Box", true), "001");
        EXPECT_THAT(Told().back(), StartsWith("Would you set this characer to Influence SubLeader of 'Carthen"));
    });
    // No OK was pressed, so each call comes from a click. Setting the leader takes the first three
    // calls and clearing it takes vorn_InitCityLeader and a leader number of 0. The failed call is
    // listed as well, and the declined click left nothing.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("vorn_PROCEDURE_080827_0004(tinyint 2, int 104)",
                            "vorn_InsertLeaderItem(tinyint 2, int 13, int 104)",
                            "vorn_UpdateCityLeaderByLeaderSet(tinyint 2, int 104)",
                            "vorn_PROCEDURE_080827_0005(tinyint 2, int 104)", "vorn_InitCityLeader(tinyint 2, int 104)",
                            "vorn_PROCEDURE_080827_0004(tinyint 2, int 0)",
                            "vorn_PROCEDURE_080827_0006(tinyint 2, int 104)"));
    EXPECT_EQ(CharacterValue("Influence Sub2Leader CharacterName"), "Sub2Leader");
}

TEST_F(CharacterEditorTest, AGuildsCommanderIsNeitherResetNorDeleted)
{
    Sql("DELETE FROM td_LeaderCandidate; UPDATE td_Guild SET CommanderUniqueNumber = 104 WHERE UniqueNumber = 1");
    OpenCinder();
    Edit("editCharacterButton", [this](Ui ui) {
        // The reset is refused without a question, while the deletion asks first and is refused
        // after the yes. That is why one answer is enough.
        ui.Click("initializeInfluenceButton");
        Answer({true});
        ui.Click("deleteButton");
        EXPECT_THAT(Told(),
                    ElementsAre("Account can't change influece because you had a character of guild master !!",
                                "Fail to update character infomation !!", "Are you really delete this character?",
                                "This character is guild commander. cannot delete guild commander character."));
        // The guild changes hands while the editor stays open, and the next reset succeeds. So the
        // commander is looked up at the click, not remembered from loading.
        Sql("UPDATE td_Guild SET CommanderUniqueNumber = 101 WHERE UniqueNumber = 1");
        ui.Click("initializeInfluenceButton");
        EXPECT_FALSE(ui.IsOpen());
    });
    EXPECT_THAT(Told(), ElementsAre("Success !!"));
    EXPECT_THAT(CharacterValue("Influence"), testing::EndsWith("(1)"));
    const sandbox::Bytes sent = WaitForMessage(T_PA_ADMIN_RELOAD_GUILD_INFO);
    // Past the first two bytes come guild 1 and character 104, both little-endian.
    EXPECT_EQ(sandbox::Bytes(sent.begin() + 2, sent.end()), Hex("01 00 00 00 68 00 00 00"));
}

TEST_F(CharacterEditorTest, TheTwoResetsAskFirst)
{
    OpenUserManagement("gm");
    Search("alice");
    m_ui.Click("initializeInfinityButton");
    EXPECT_THAT(Told(), ElementsAre("If you want to update, you must User Block !!"));
    Search("carl");
    m_ui.Click("initializeInfinityButton");
    EXPECT_THAT(Told(), ElementsAre("Invalid CharacterUniqueNumber !!"));
    m_ui.Click("character1Button");
    ForgetCalls();

    // The first reset asks one question and the second asks three. The eight answers are therefore
    // no; yes; yes, yes, no; and yes, yes, yes, which declines each reset once and runs it once.
    Answer({false, true, true, true, false, true, true, true});
    for (const char* button : {"initializeInfinityButton", "initializeInfinityButton", "initializeInfluenceButton",
                               "initializeInfluenceButton"})
        m_ui.Click(button);
    EXPECT_THAT(Told(), Contains("Success !!").Times(2));
    EXPECT_THAT(TakeCalls(),
                ElementsAre("vorn_Reset_Character_InfinityImpute(int 104)", "vorn_Init_InfluenceType_AllCharacter()"));
}

TEST_F(CharacterEditorTest, NeitherResetRunsOnceTheOperatorHasDisconnected)
{
    const std::pair<const char*, int> resets[]{{"initializeInfinityButton", 1}, {"initializeInfluenceButton", 3}};
    for (const auto& [button, questions] : resets)
    {
        SCOPED_TRACE(button);
        OpenCinder();
        for (int i = 0; i < questions; ++i)
            Answer({true});
        // The connection goes while the first question is still open. Every question has its yes
        // queued, so the permission must be checked after the last answer for the reset to be
        // stopped.
        DuringNextBox([this] { Ui(&MainWindow()).Click("disconnectButton"); });
        m_ui.Click(button);
        EXPECT_EQ(Told().back(), "Permission denied !!");
        EXPECT_THAT(TakeCalls(), IsEmpty());
    }
}
