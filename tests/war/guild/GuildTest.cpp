/*
 * Drives the guild window through searches, edits, the mark approval dialog and failing loads.
 * Search() starts most tests: it opens the window if needed, submits one field and leaves just
 * that search's calls on record. The editor and the approval dialog run inside the click that
 * opens them, so their script has to be given to OnNextDialog() beforehand. Value() then reads the
 * shown guild back by label, which proves that an edit reached the main window.
 */
#include "tests/war/WarWindowTest.h"

namespace
{

constexpr const char* RENAME_QUESTION = "GuildName is changed !!\n Are you apply?";

class GuildTest : public WarWindowTest
{
protected:
    // Opens the window on first use and keeps it for later searches, so leftovers of the previous
    // guild would be noticed. Calls are forgotten after opening and before Enter, which starts the
    // search from the focused field.
    void Search(const char* field, const std::string& text)
    {
        if (!m_ui.IsOpen())
            m_ui = Open("guildManagementButton");
        m_ui.Type(field, text);
        m_ui.Find(field).setFocus();
        ForgetCalls();
        m_ui.PressKey(Qt::Key_Return);
    }

    std::string Value(const std::string& label) const
    {
        // RowWith() counts the title row and ColumnOf() leaves it out, hence the 1 taken off.
        return m_ui.ColumnOf("infoGrid", 1).at(m_ui.RowWith("infoGrid", 0, label) - 1);
    }

    Ui m_ui;
};

TEST_F(GuildTest, ShowsTheGuildWithItsMembersAndItsStorage)
{
    // Item 99 is there to be left out: of the three stored items, two are listed below. Prefix 77
    // has no name and shows as Unknown(77).
    Sql("INSERT INTO td_Store (UniqueNumber, Possess, ItemStorage, ItemNum, PrefixCodeNum, CurrentCount, EffectItemNum,"
        " ShapeItemNum, CreatedTime) VALUES (6000000001, 1, 2, 7100002, 77, 1000, 11, 22, '2024-01-02 03:04:05'),"
        " (6000000002, 1, 2, 99, 0, 1, 0, 0, NULL), (6000000003, 1, 2, 7000022, 0, 200, 0, 0, NULL);"
        "INSERT INTO td_Enchant VALUES (6000000001, 7100002, 7102101);"
        "UPDATE td_Character SET Propensity = 900, PvPWin = 12, PvPLose = 5 WHERE UniqueNumber = 101");
    Search("guildNameEdit", "푸른하늘");
    // Name and number share one search procedure, with 0 for the number when the name is given.
    // Enchants are asked for once, for the item that has a prefix, and not for the others.
    EXPECT_THAT(Calls(),
                ElementsAre("vorn_PROCEDURE_080827_0017('푸른하늘', int 0)", "vorn_PROCEDURE_080827_0019(int 1)",
                            "vorn_PROCEDURE_080827_0020(int 1, tinyint 2)",
                            "vorn_PROCEDURE_080827_0021(bigint 6000000001)"));
    EXPECT_EQ(m_ui.ColumnOf("infoGrid", 1),
              (Texts{"푸른하늘", "1", "101", "30", "GUILD_STATE_NORMAL", "0000-00-00 00:00:00", "2", "110", "7", "3",
                     "5400", "320", "Brigade mark in normal status", "", "900"}));
    EXPECT_EQ(m_ui.Grid("infoGrid").GetCell(14, 1)->GetImage(), 0);
    EXPECT_THAT(m_ui.Rows("memberGrid"), ElementsAre(ElementsAre("1", "alice", "Aria", "I-Gear", "Carthen", "82", "900",
                                                                 "12", "5", "Flight Brigade Commander"),
                                                     Contains("Cinder")));
    EXPECT_EQ(m_ui.Rows("itemGrid").at(0),
              (Texts{"1", "6000000001", "Hailstorm Mk2", "7100002", "Unknown(77)", "(0)", "1", "Not equipped",
                     "Guild Storage", "1000", "11", "22", "2024-01-02 03:04:05"}));
    // A click in the title row sorts by that column. The order 200, 1000 proves a comparison by
    // number, since as text 1000 would come first.
    m_ui.ClickCell("itemGrid", 0, 9);
    EXPECT_THAT(m_ui.ColumnOf("itemGrid", 9), ElementsAre("200", "1000"));

    // These bytes begin a JPEG, not a BMP, so the mark has to show as None. Guild 2 also has no
    // storage, which proves that the items of guild 1 are cleared.
    Sql("UPDATE td_Guild SET Mark = x'FFD8FFE0'");
    Search("guildUidEdit", "2");
    EXPECT_EQ(m_ui.Text("guildNameEdit"), "");
    EXPECT_EQ(Value("GuildMarkImage"), "None");
    EXPECT_THAT(m_ui.Rows("itemGrid"), IsEmpty());
}

TEST_F(GuildTest, ASearchThatFindsNothingLeavesNoGuildToEdit)
{
    // A name may have 29 bytes. With 28 letters the Hangul character, two bytes long, makes 30 and
    // is refused. The number 4294967297 is 2^32 + 1, which cut to 32 bits would find guild 1.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"guildNameEdit", "", "Please, input GuildName"},
        {"guildNameEdit", std::string(29, 'x'), "Corresponding guild does not exist !!"},
        {"guildNameEdit", std::string(28, 'x').append("별"), "Error !!. Invalid GuildName"},
        {"guildUidEdit", "0", "Please, input GuildUID"},
        {"guildUidEdit", "4294967297", "Please enter an integer between 0 and 4294967295."},
    };
    for (const auto& [field, text, refusal] : cases)
    {
        // A good search comes first in each round, so that there is a guild which the failed one
        // has to clear away.
        Search("guildUidEdit", "1");
        Search(field, text);
        m_ui.Click("editGuildButton");
        EXPECT_THAT(Told(), ElementsAre(refusal, "Guild information is invalid !!\n First, search guild."));
        EXPECT_THAT(m_ui.Rows("memberGrid"), IsEmpty());
    }
}

TEST_F(GuildTest, AFailedLoadIsNotTakenForAnEmptyResult)
{
    Search("guildUidEdit", "1");
    // The first load looks up the guild and the second its members. The second round gets as far
    // as the members because the failure set in the first is used up.
    for (const char* load : {"vorn_PROCEDURE_080827_0017", "vorn_PROCEDURE_080827_0019"})
    {
        FailCall(load);
        Search("guildUidEdit", "1");
        EXPECT_THAT(Told(), ElementsAre(StartsWith("DB Execute Error !!"))) << load;
    }
    FailCall("vorn_PROCEDURE_080827_0054");
    OnNextDialog([](Ui marks) { marks.Click("cancelButton"); });
    m_ui.Click("markRecognitionButton");
    EXPECT_THAT(Told(), ElementsAre("DB Execute Error !!(CGuildMarkRecognitionDlg::DBLoadWaitingMarks)"));
}

TEST_F(GuildTest, RenamesAGuildToAFreeName)
{
    Search("guildUidEdit", "1");
    OnNextDialog([this](Ui editor) {
        // One yes for each of the two names that get as far as the question. The empty name and
        // the one of 30 bytes are refused before it and take no answer.
        Answer({true, true});
        for (const std::string& name : Texts{"", std::string(30, 'x'), "Night Herons", "O'Hara %s"})
        {
            editor.Type("guildNameEdit", name);
            editor.Click("okButton");
        }
    });
    m_ui.Click("editGuildButton");
    EXPECT_THAT(Told(), ElementsAre("Input GuildName !!", "GuildName is invalid !!(Max: 29Bytes)", RENAME_QUESTION,
                                    "GuildName(Night Herons) is already exist !!", RENAME_QUESTION));
    // The apostrophe and the %s have to arrive unchanged, neither doubled nor taken for a format.
    // The second procedure renames the guild in its members' rows, as the last check shows.
    EXPECT_THAT(Calls(), testing::IsSupersetOf({"vorn_PROCEDURE_080827_0023(int 1, 'O'Hara %s', tinyint 2)",
                                                "vorn_PROCEDURE_080827_0024(int 1, 'O'Hara %s')"}));
    EXPECT_EQ(Value("GuildName"), "O'Hara %s");
    EXPECT_EQ(SqlValue("SELECT GuildName FROM td_Character WHERE UniqueNumber = 104"), "O'Hara %s");
}

TEST_F(GuildTest, StoresOnlyAChange)
{
    Search("guildUidEdit", "1");
    // The search itself made calls, which have to go before an unchanged OK can be shown to make
    // none.
    ForgetCalls();
    OnNextDialog([](Ui editor) { editor.Click("okButton"); });
    m_ui.Click("editGuildButton");
    EXPECT_THAT(Calls(), IsEmpty());

    OnNextDialog([](Ui editor) {
        editor.Choose("markState", "No brigade mark status");
        editor.Click("okButton");
    });
    m_ui.Click("editGuildButton");
    EXPECT_EQ(Value("GuildMarkState"), "No brigade mark status");
}

TEST_F(GuildTest, AStoredNameThatFillsTheFieldIsShownAndStoredWhole)
{
    // A stored name can fill 30 bytes, one more than may be typed for a new name. Changing just
    // the mark state must not cut it, refuse it or ask about a rename, even if the same text is
    // typed again.
    const std::string members = "SELECT UniqueNumber, GuildName FROM td_Character ORDER BY UniqueNumber";
    // 30 bytes, one less, and 30 whose last character takes the last two.
    for (const std::string& name : {std::string(30, 'N'), std::string(29, 'N'), std::string(28, 'N') + "별"})
        for (const bool retyped : {false, true})
        {
            // MarkState goes back to 2 in each round, so that choosing state 0 is a change again
            // and gets stored.
            Sql(Format("UPDATE td_Guild SET GuildName = '%s', MarkState = 2 WHERE UniqueNumber = 1;"
                       "UPDATE td_Character SET GuildName = '%s' WHERE GuildUniqueNumber = 1",
                       name, name));
            const TextRows before = Sql(members);
            Search("guildUidEdit", "1");
            EXPECT_EQ(Value("GuildName"), name);
            OnNextDialog([&](Ui editor) {
                EXPECT_EQ(editor.Text("guildNameEdit"), name);
                if (retyped)
                    editor.Type("guildNameEdit", name);
                editor.Choose("markState", "No brigade mark status");
                editor.Click("okButton");
            });
            m_ui.Click("editGuildButton");
            EXPECT_THAT(Told(), IsEmpty());
            EXPECT_THAT(Calls(), Contains(Format("vorn_PROCEDURE_080827_0023(int 1, '%s', tinyint 0)", name)));
            EXPECT_EQ(SqlValue("SELECT GuildName || MarkState FROM td_Guild WHERE UniqueNumber = 1"), name + "0");
            // The members' rows have to be as before: an unchanged name is no rename for them
            // either.
            EXPECT_EQ(Sql(members), before);
        }
}

TEST_F(GuildTest, AtItsLeastSizeTheWindowShowsAWholeNameAndBothColumnsOfTheInformation)
{
    Search("guildNameEdit", "푸른하늘");
    // Qt keeps a window at its minimum size, so asking for one pixel gives the least size it
    // allows.
    m_ui.Window()->resize(1, 1);
    QCoreApplication::processEvents();
    const auto& name = m_ui.Find<QLineEdit>("guildNameEdit");
    const QFontMetrics metrics = name.fontMetrics();
    // The most bytes that the field takes, in Hangul, of two each, and in digits.
    for (const QString& widest : {QString(14, QChar(0xD55C)), QString(29, u'0')})
        EXPECT_GE(name.width(), metrics.horizontalAdvance(widest)) << widest.size();
    const CGridCtrl& information = m_ui.Grid("infoGrid");
    // The right edge of the second column has to lie inside the visible part, so that no scrolling
    // is needed.
    EXPECT_LE(information.columnViewportPosition(1) + information.columnWidth(1), information.viewport()->width());
    EXPECT_GE(information.columnWidth(1), metrics.horizontalAdvance("Brigade mark in waiting status"));
}

TEST_F(GuildTest, ApprovesWhatIsTickedWhenTheOperatorConfirms)
{
    Sql("UPDATE td_Guild SET MarkState = 1");
    Search("guildUidEdit", "2");
    OnNextDialog([this](Ui marks) {
        // Row 0 is the title row, and a click on its tick column ticks both waiting guilds, hence
        // the 2 in the first question. No answer is queued, so the question counts as declined.
        marks.ClickCell("markGrid", 0, 4);
        marks.Click("okButton");
        // The second click on the title clears both ticks, so the next one leaves one guild
        // selected.
        marks.ClickCell("markGrid", 0, 4);
        marks.ClickCell("markGrid", 1, 4);
        marks.Click("okButton");

        marks.ClickCell("markGrid", 1, 4);
        marks.ClickCell("markGrid", 2, 4);
        // Column 3 does not hold the ticks. Had this click ticked row 1, the last question would
        // speak of 2.
        marks.ClickCell("markGrid", 1, 3);
        Answer({true});
        marks.Click("okButton");
    });
    m_ui.Click("markRecognitionButton");
    EXPECT_THAT(Told(),
                ElementsAre("Will you accept 2 selected brigade mark?", "Will you accept 1 selected brigade mark?",
                            "Will you accept 1 selected brigade mark?"));
    // Two declined questions stored nothing; the one confirmed stored guild 2, which the main
    // window shows and has to update.
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0055"), ElementsAre("vorn_PROCEDURE_080827_0055(int 2, tinyint 2)"));
    EXPECT_EQ(Value("GuildMarkState"), "Brigade mark in normal status");
}

} // namespace

TEST_F(GuildTest, ALoadThatFailsOnAStoredNameTooLongForItsFieldNamesIt)
{
    // The field takes 30 bytes, so 31 is the shortest name that cannot fit. The message has to
    // name the column, both lengths and the place.
    GiveWiderText("vorn_PROCEDURE_080827_0017", "GuildName", 1, std::string(31, 'N'));
    Search("guildUidEdit", "1");
    EXPECT_THAT(Told(), ElementsAre("DB Execute Error !!(CDVGuildAdminDlg::DBGetGuildInfo)\nGuildName does not fit: "
                                    "31 bytes, field 30 bytes (dbo.vorn_PROCEDURE_080827_0017, row 1, column 2)"));
}

TEST_F(GuildTest, EveryListThatFailsOnAStoredNameTooLongForItsFieldNamesIt)
{
    Sql("UPDATE td_Guild SET MarkState = 1");
    struct Case
    {
        const char* procedure;
        const char* column;
        std::size_t length;
        // Null when the search loads the list by itself.
        const char* button; ///< Opens the list, once the guild is shown.
        std::string told;
    };
    const std::vector<Case> cases = {
        {"vorn_PROCEDURE_080827_0019", "CharacterName", 21, nullptr,
         "DB Execute Error !!(CDVGuildAdminDlg::GetGuildMembers)\nCharacterName does not fit: 21 bytes, field 20 "
         "bytes (dbo.vorn_PROCEDURE_080827_0019, row 1, column 2)"},
        {"vorn_PROCEDURE_080827_0054", "GuildName", 31, "markRecognitionButton",
         "DB Execute Error !!(CGuildMarkRecognitionDlg::DBLoadWaitingMarks)\nGuildName does not fit: 31 bytes, field "
         "30 "
         "bytes (dbo.vorn_PROCEDURE_080827_0054, row 1, column 2)"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.procedure);
        // The search loads the members, so their text has to be widened before it. The list behind
        // a button gets its wide text after the search, just before the click.
        if (!test.button)
            GiveWiderText(test.procedure, test.column, 1, std::string(test.length, 'n'));
        Search("guildUidEdit", "1");
        if (test.button)
        {
            GiveWiderText(test.procedure, test.column, 1, std::string(test.length, 'n'));
            OnNextDialog([](Ui marks) { marks.Click("cancelButton"); });
            m_ui.Click(test.button);
        }
        EXPECT_THAT(Told(), Contains(test.told));
    }
}
