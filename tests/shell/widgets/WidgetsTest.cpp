/*
 * Runs the grid, the entry fields, the question boxes and the plain widgets in real windows, and
 * checks what the operator would see and what the program would read back. Two fixtures build a
 * window each: one around a grid with three records, one around a date-time field between two line
 * edits. Grid rows are numbered from 1, as row 0 is the header, and the row data given to
 * AppendRow is what identifies a record once sorting has moved it. Tests of a modal box queue
 * their checks before the call that opens it, since that call blocks until the box closes. Colours
 * are checked on grabbed images or through palettes.
 */
#include "shell/widgets/DVGridCtrl.h"
#include "shell/widgets/DialogBase.h"
#include "tests/support/Operator.h"

#include <QAbstractSpinBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>

#include <cstdlib>

namespace
{

// The names are out of order, and two of the numbers differ only in their last digit.
// 9007199254740993 is 2^53 + 1, which a double rounds to 9007199254740992, so a sort that compared
// doubles would take both for equal.
class GridTest : public testing::Test, public COperator
{
protected:
    GridTest()
    {
        Column{m_grid}.ApplyTo(&m_window);
        m_grid->InitGrid({"Name", "Number"});
        // The last argument is the row data, which GetRowData returns. The values 1 to 3 follow
        // the order of insertion, so a test can tell which record a row holds after a sort.
        m_grid->AppendRow({"b", "9007199254740993"}, 1);
        m_grid->AppendRow({"c", "10"}, 2);
        m_grid->AppendRow({"a", "9007199254740992"}, 3);
        m_grid->AutoSizeAll();
        m_window.show();
    }

    // Declared before m_ui, which keeps its address, so the window is built first and destroyed
    // last.
    QDialog m_window;
    CDVGridCtrl* m_grid = new CDVGridCtrl("grid");
    Ui m_ui{&m_window};
};

} // namespace

// The first header click sorts column 1 upwards by value: 10, then ...992, then ...993, which
// gives c, a, b. Record 1 goes from row 1 to row 3 and must take its row data and its cell's image
// with it. A comparison as text would put "10" first too, so it is the order of the two long
// numbers that counts here.
TEST_F(GridTest, RowsKeepTheirDataAndStyleWhenTheHeaderSortsThem)
{
    m_grid->GetCell(1, 1)->SetImage(1);
    // Selects row 1, so that the check after the sort shows that the selection is dropped and does
    // not pass to whichever record now stands there.
    m_ui.ClickCell("grid", 1);
    m_ui.ClickCell("grid", 0, 1);
    EXPECT_THAT(m_ui.ColumnOf("grid", 0), ElementsAre("c", "a", "b"));
    EXPECT_EQ(m_grid->GetRowData(3), 1);
    EXPECT_EQ(m_grid->GetCell(3, 1)->GetImage(), 1);
    EXPECT_FALSE(m_grid->GetSelectedRow());

    m_ui.ClickCell("grid", 0, 1);
    EXPECT_THAT(m_ui.ColumnOf("grid", 0), ElementsAre("b", "a", "c"));
    m_grid->InitGrid({"One"});
    // The row count includes the header, so an empty grid has 1 row. A sort column of -1 means
    // that InitGrid has also forgotten the earlier order.
    EXPECT_EQ(std::tuple(m_grid->GetRowCount(), m_grid->GetColumnCount(), m_grid->GetSortColumn()),
              std::tuple(1, 1, -1));
}

// EditCell returns false only for the read-only cell. The Thai letter can be typed, so the call
// returns true, but the grid turns the text down: the operator is told once and the cell still
// reads "a".
TEST_F(GridTest, CellsAreEditedUnlessReadOnlyOrOutOfRange)
{
    m_grid->GetCell(2, 0)->SetReadOnly(true);
    EXPECT_FALSE(m_ui.EditCell("grid", 2, 0, "x"));
    EXPECT_TRUE(m_ui.EditCell("grid", 1, 0, "한글"));
    EXPECT_TRUE(m_ui.EditCell("grid", 3, 0, "ก"));
    EXPECT_THAT(Told(), SizeIs(1));
    // Row 4 and column 2 lie just past the last ones, as the rows are 1 to 3 and the columns 0 and
    // 1. Both writes must leave the grid as it was.
    m_grid->SetItem(4, 0, "x");
    m_grid->SetItem(1, 2, "x");
    EXPECT_EQ(m_ui.Rows("grid"), (TextRows{{"한글", "9007199254740993"}, {"c", "10"}, {"a", "9007199254740992"}}));
}

// Record 1 is being edited in row 1 when the sort moves it to row 2, behind "a". Were the new text
// written to the row where the edit began, record 3 would get "b2".
TEST_F(GridTest, AnEditUnderWayWhenTheHeaderSortsStaysWithItsRecord)
{
    m_grid->SetFocusCell(1, 0);
    QTest::keyClick(m_grid, Qt::Key_F2);
    // A QPointer, because the sort may close and delete the editor; the pointer then turns null
    // instead of dangling.
    const QPointer editor = qobject_cast<QLineEdit*>(m_grid->indexWidget(m_grid->currentIndex()));
    ASSERT_TRUE(editor);
    editor->setText("b2");
    m_ui.ClickCell("grid", 0, 0);
    // The click on the header may have finished the edit already. Return goes only to an editor
    // that is still showing, so the test holds for either way of ending it.
    if (editor && editor->isVisible())
        QTest::keyClick(editor, Qt::Key_Return);
    // Keyed by row data, so the comparison does not depend on where the sort has put the records.
    std::map<std::int64_t, std::string> byRecord;
    for (int row = 1; row < m_grid->GetRowCount(); ++row)
        byRecord[m_grid->GetRowData(row)] = m_grid->GetItemText(row, 0);
    EXPECT_THAT(byRecord, ElementsAre(testing::Pair(1, "b2"), testing::Pair(2, "c"), testing::Pair(3, "a")));
}

// A right click outside the rows is reported as row -1, column 0. One on a cell also selects its
// row, and that selection is what the deletion must clear: an item view would otherwise tend to
// move on to a neighbour, and the next command would act on a record that nobody chose.
TEST_F(GridTest, ReportsClicksAndSelectsNoNeighbourOfADeletedRow)
{
    const QSignalSpy rightClicks(m_grid, &CGridCtrl::RightClicked);
    m_ui.RightClickCell("grid", -1);
    m_ui.RightClickCell("grid", 2, 1);
    EXPECT_THAT(rightClicks, ElementsAre(QVariantList{-1, 0}, QVariantList{2, 1}));

    EXPECT_EQ(m_grid->GetSelectedRow(), 2);
    m_grid->DeleteRow(2);
    EXPECT_FALSE(m_grid->GetSelectedRow());
    EXPECT_THAT(m_ui.ColumnOf("grid", 0), ElementsAre("b", "a"));
}

// The grid has 7 columns, and a writer with fewer values leaves the rest empty: the connection log
// fills 5. The writers also differ in how they put a time: the connection log without dashes and
// with milliseconds, the other two with dashes. An empty time comes out as zeros, and INT64_MIN
// must keep every digit.
TEST_F(GridTest, TheRowWritersFillANewRowInTheirColumnOrder)
{
    const GameDateTime time(2008, 8, 27, 9, 5, 1);
    m_grid->InitGrid({"1", "2", "3", "4", "5", "6", "7"});
    m_grid->AddConnectionLogRow({"alice", time, "Login", "10.0.0.2", "Aurora"});
    m_grid->AddUserLogRow({"alice", "Aria", "2001(1, 2)", {}, "Level Up", ""});
    m_grid->AddItemLogRow({"bob", "Bolt", time, "Trade", "SPI", INT64_MIN, "x"});
    EXPECT_EQ(m_ui.Rows("grid"),
              (TextRows{
                  {"alice", "20080827 09:05:01.000", "Login", "10.0.0.2", "Aurora", "", ""},
                  {"alice", "Aria", "2001(1, 2)", "0000-00-00 00:00:00", "Level Up", "", ""},
                  {"bob", "Bolt", "2008-08-27 09:05:01", "Trade", "SPI", "-9223372036854775808", "x"},
              }));

    // Amounts that are not set here stay zero. The row is the count, the time and 7 pairs, so 2 +
    // 7 * 2 = 16 columns, and amounts[6] lands in columns 14 and 15, the last two.
    SStaisticsMoneyInfo money{.count = 3, .time = time};
    money.amounts[0] = {INT64_MIN, INT64_MAX};
    money.amounts[6] = {-1, 2};
    m_grid->InitGrid(std::vector<const char*>(16, ""));
    m_grid->AddStatisticsMoneyRow(money);
    EXPECT_EQ(m_ui.Rows("grid"), (TextRows{{"3", "2008-08-27 09:05:01", "-9223372036854775808", "9223372036854775807",
                                            "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "-1", "2"}}));
}

TEST_F(GridTest, ATextEndsAtItsFirstZeroWhereverThatStands)
{
    using namespace std::string_literals;
    // The s suffix keeps the zeros inside the strings; a plain literal would end at the first one
    // before the grid saw it. The zeros stand at index 8, 7, 16 and 0, and the last text has 17
    // letters and none.
    m_grid->InitGrid({"1", "2", "3", "4", "5"});
    m_grid->AppendRow({"abcdefgh\0ij"s, "abcdefg\0hij"s, "0123456789abcdef\0"s, "\0x"s, "abcdefghijklmnopq"s});
    EXPECT_EQ(m_ui.Rows("grid").back(),
              (std::vector<std::string>{"abcdefgh", "abcdefg", "0123456789abcdef", "", "abcdefghijklmnopq"}));

    // Every length that the copy treats apart, with no zero and with one at each place.
    m_grid->InitGrid({"1", "2"});
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    // When zero equals length, no zero is written and the whole text is expected, so substr(0,
    // zero) is right for both cases. With length 5 and zero 2 the text is "ab", a zero, "de", and
    // the cell must read "ab". The "x" in the next column shows that the copy has not spilled
    // over.
    for (std::size_t length = 0; length <= letters.size(); ++length)
        for (std::size_t zero = 0; zero <= length; ++zero)
        {
            std::string text = letters.substr(0, length);
            if (zero < length)
                text[zero] = '\0';
            m_grid->AppendRow({text, "x"});
            EXPECT_EQ(m_grid->GetItemText(m_grid->GetRowCount() - 1, 0), letters.substr(0, zero)) << length;
            EXPECT_EQ(m_grid->GetItemText(m_grid->GetRowCount() - 1, 1), "x") << length;
        }
}

// Each refused text tells the operator once, 5 for the level and 3 for the rate, which makes the 8
// messages. A refused Read must leave its output alone, so value is still 7 at the end.
TEST(Fields, ANumberThatDoesNotFitIsRefused)
{
    COperator user;
    CNumberField<std::uint8_t> level("level");
    CNumberField<float> rate("rate");
    std::uint8_t value = 7;
    float fraction = 0;
    for (const char* text : {"256", "-1", "", "1.5", "12x"})
    {
        level.setText(text);
        EXPECT_FALSE(level.Read(value)) << text;
    }
    // 1e39 is a valid double but lies above the largest float, about 3.4e38. It must be refused
    // and not turned into infinity.
    for (const char* text : {"nan", "inf", "1e39"})
    {
        rate.setText(text);
        EXPECT_FALSE(rate.Read(fraction)) << text;
    }
    EXPECT_THAT(user.Told(), SizeIs(8));
    EXPECT_EQ(value, 7);

    // 0.1 has no exact float, so the field has to show enough digits for the text to be read back
    // as the very same value.
    rate.SetValue(0.1F);
    EXPECT_TRUE(rate.Read(fraction) && fraction == 0.1F);
}

TEST(Fields, WhatCannotBeShownComesBackAsItWasStored)
{
    // 0xC7 is a lead byte whose second half is missing, so it has no character to show. Read must
    // return the stored bytes, not what the widget made of them.
    CTextField name("name");
    name.SetText("cut \xC7");
    std::string text;
    EXPECT_TRUE(name.Read(text) && text == "cut \xC7");

    CDateTimeField time("time");
    // An empty time is no date that a picker can show, yet it must not come back as the date shown
    // in its place.
    time.SetValue({});
    EXPECT_EQ(time.Value(), GameDateTime());
}

// A stored text may use all 20 bytes with no zero at its end, while a typed one gets at most 19
// and a zero. So the field must know whether its text is still the given one, and cutting a text
// that nobody touched would lose its last byte.
TEST(Fields, BothTextFieldsKeepAStoredTextLeftAloneWholeAndCutOnlyWhatWasTyped)
{
    struct Case
    {
        const char* what;
        std::string given;
        std::optional<std::string> typed; ///< None: left alone.
        // Whether the text counts as the given one. The bytes decide, not the typing: the same 20
        // bytes typed again are still kept whole.
        bool kept;
        std::string stored; ///< What the field of 20 bytes holds afterwards.
    };
    const std::string full(20, 'f');
    const std::vector<Case> cases = {
        {"a text that fills the field", full, {}, true, full},
        {"white space at its end", "name  ", {}, true, "name  "},
        {"the same bytes typed again", full, full, true, full},
        {"a typed text", full, "other", false, "other"},
        {"a typed text that is too long", "", std::string(25, 't'), false, std::string(19, 't')},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        CTextField line("line");
        CMultiLineField lines("lines");
        line.SetText(test.given);
        lines.SetText(test.given);
        if (test.typed)
        {
            line.setText(QString::fromStdString(*test.typed));
            lines.setPlainText(QString::fromStdString(*test.typed));
        }
        // The single-line and the multi-line field go through the same checks, so the two cannot
        // drift apart in how they cut.
        for (const std::optional<EditedText<20>>& edited : {line.ReadEdited<20>(), lines.ReadEdited<20>()})
        {
            ASSERT_TRUE(edited);
            EXPECT_EQ(edited->kept, test.kept);
            EXPECT_EQ(edited->Field().View(), test.stored);
            // Too long means that typed text was cut: 25 letters leave 19, which differ, while
            // "other" fits and is equal. The cases with nothing typed are all kept, so the &&
            // stops before typed is dereferenced.
            EXPECT_EQ(edited->IsTooLong(), !test.kept && test.stored != *test.typed);
            EXPECT_EQ(edited->FillsField(), test.kept && test.stored.size() == 20);
        }
        NameText read;
        EXPECT_TRUE(line.Read(read));
        EXPECT_EQ(read.View(), test.stored);
    }

    // Given more than the field holds, a text is never taken for whole, and is cut as a typed one would be.
    const EditedText<20> wider = Edited<20>(std::string(21, 'w'), std::string(21, 'w'));
    EXPECT_FALSE(wider.kept);
    EXPECT_TRUE(wider.IsTooLong());
}

namespace
{

/// A window with a date-time field between two others, and the keyboard and the mouse on its pickers.
class PickerTest : public testing::Test
{
protected:
    PickerTest()
    {
        // The neighbours give Tab somewhere to go and to come from on either side of the pickers.
        Column{m_before, m_field, m_after}.ApplyTo(&m_window);
        m_field->SetValue({2026, 12, 29, 10, 20, 30});
        m_window.show();
        m_window.activateWindow();
        // Key events go to the focus widget and TextOf searches the active window, so both need
        // the window active first. EXPECT is used because a fatal assertion cannot return from a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    // The pickers are named after their field: "at" gives "atDate" and "atTime". The window that
    // holds them must be the active one.
    static QLineEdit* TextOf(const QString& picker)
    {
        return QApplication::activeWindow()->findChild<QAbstractSpinBox*>(picker)->findChild<QLineEdit*>();
    }

    /// Clicks a picker's text between the character at the index and the one before it.
    static void ClickBefore(const QString& picker, int character)
    {
        QLineEdit* text = TextOf(picker);
        const int y = text->height() / 2;
        // Moves right pixel by pixel until the cursor would land at the index, so no font width is
        // assumed. For index 6 of "2026-12-29" that is between the two digits of the month, well
        // inside the part and not at its edge.
        int x = 0;
        while (x < text->width() && text->cursorPositionAt({x, y}) < character)
            ++x;
        QTest::mouseClick(text, Qt::LeftButton, {}, {x, y});
    }

    // Keys go to whatever has the focus, not to a named picker, so a focus that has strayed shows
    // up in the result.
    static void Type(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    static QString Selected(const QString& picker) { return TextOf(picker)->selectedText(); }

    QDialog m_window;
    QLineEdit* m_before = Named(new QLineEdit, "before");
    CDateTimeField* m_field = new CDateTimeField("at");
    QLineEdit* m_after = Named(new QLineEdit, "after");

private:
    static QLineEdit* Named(QLineEdit* field, const char* name)
    {
        field->setObjectName(name);
        return field;
    }
};

} // namespace

// A part passes the digits on once no further one can belong to it. "202503" fills the year with
// 2025 and goes on to month 03. For "15" in the month there is no month 15, so the 5 takes the
// place of the 1 and gives 05. A single digit, such as 3, becomes 03.
TEST_F(PickerTest, AClickSelectsThePartUnderItAndDigitsReplaceIt)
{
    struct Case
    {
        const char* picker;
        int character; ///< In "2026-12-29" or "10:20:30".
        const char* part;
        const char* digits;
        const char* value;
    };
    const std::vector<Case> cases{
        {"atDate", 2, "2026", "2025", "2025-12-29 10:20:30"},   {"atDate", 6, "12", "3", "2026-03-29 10:20:30"},
        {"atDate", 9, "29", "07", "2026-12-07 10:20:30"},       {"atTime", 1, "10", "23", "2026-12-29 23:20:30"},
        {"atTime", 4, "20", "45", "2026-12-29 10:45:30"},       {"atTime", 7, "30", "5", "2026-12-29 10:20:05"},
        {"atDate", 2, "2026", "202503", "2025-03-29 10:20:30"}, {"atDate", 6, "12", "15", "2026-05-29 10:20:30"},
        {"atTime", 4, "20", "61", "2026-12-29 10:06:01"}, // No minute begins with 6x, so 1 goes on.
    };
    for (const Case& test : cases)
    {
        // Every case starts from the same value, so that no result carries over into the next one.
        m_field->SetValue({2026, 12, 29, 10, 20, 30});
        ClickBefore(test.picker, test.character);
        EXPECT_EQ(Selected(test.picker), test.part) << test.picker << " " << test.character;
        Type(test.digits);
        m_after->setFocus(); // As the operator goes on to the next field.
        EXPECT_EQ(m_field->Value().GetDateTimeString(), test.value) << test.picker << " " << test.digits;
    }
}

// Right on the day and the third Left, on the year, have nowhere to go: the part stays selected
// and the focus stays in the picker. Down then takes the day from 29 to 28, and Up the year from
// 2026 to 2027.
TEST_F(PickerTest, LeftAndRightSelectTheNextPartAndUpAndDownChangeIt)
{
    ClickBefore("atDate", 6);
    Press(Qt::Key_Right);
    EXPECT_EQ(Selected("atDate"), "29");
    Press(Qt::Key_Right); // The last part stays selected.
    Press(Qt::Key_Down);
    EXPECT_EQ(Selected("atDate"), "28");
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    Press(Qt::Key_Up);
    EXPECT_EQ(Selected("atDate"), "2027");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "atDate");
    EXPECT_EQ(m_field->Value().GetDateTimeString(), "2027-12-28 10:20:30");
}

// Tab must not step through the parts of a picker. It is tried from the year and, after a Right,
// from a part within the time. Going back takes three steps from "after": the time, the date, then
// "before".
TEST_F(PickerTest, TabLeavesEachPickerFromWhicheverPartIsSelected)
{
    ClickBefore("atDate", 2);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "atTime");
    Press(Qt::Key_Right);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "after");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "atTime");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "before");
}

TEST_F(PickerTest, TheWidestDaysAndTimesStayClearOfTheArrowAndTheButtons)
{
    // A line edit keeps 2 pixels on each side, and one for the cursor; what is wider runs under the arrow.
    constexpr int margins = 2 * 2 + 1;
    // Digits may differ in width with the font, so several values are tried, one of them made up
    // largely of eights. A text of 70 pixels needs an edit at least 75 wide.
    for (const GameDateTime& value : {GameDateTime{2026, 12, 28, 8, 8, 8}, GameDateTime{9999, 12, 31, 23, 59, 59},
                                      GameDateTime{1888, 8, 28, 18, 58, 58}})
    {
        m_field->SetValue(value);
        for (const char* picker : {"atDate", "atTime"})
        {
            const QLineEdit* text = TextOf(picker);
            EXPECT_LE(text->fontMetrics().horizontalAdvance(text->text()) + margins, text->width())
                << picker << " " << text->text().toStdString();
        }
    }
}

/// A style, like those of some desktops, that puts icons on the buttons of boxes.
class CIconButtonStyle : public QProxyStyle
{
public:
    // Built on Fusion, so that the boxes look alike whatever the desktop's own style is.
    CIconButtonStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        // Answers just the one question about icons and leaves the others to the base style. The
        // box must then drop the icons itself.
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 1 : QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

TEST(Prompts, TheRealBoxShowsPlainTextWithoutIconsAndClosingItMeansNo)
{
    // The application takes ownership of the style, which also stays in force for tests that run
    // later in the same process.
    QApplication::setStyle(new CIconButtonStyle);
    // Runs while the box is open and ends by closing it, which lets the blocked call return. The
    // ampersands that mark shortcut keys are removed and the texts sorted, since both these marks
    // and the order of the buttons depend on the platform.
    const auto look = [](const QStringList& buttons) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->windowTitle(), QApplication::applicationName());
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        QStringList shown;
        for (QAbstractButton* button : box->buttons())
        {
            shown.append(button->text().remove('&'));
            EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
        }
        shown.sort();
        EXPECT_EQ(shown, buttons);
        box->close();
    };
    // Queued before the question is asked; the timer fires in the box's own event loop. The tags
    // in the question would be drawn as bold text if the box guessed at its format.
    QTimer::singleShot(0, [&] { look({"No", "Yes"}); });
    EXPECT_FALSE(AskYesNo(nullptr, "<b>Delete?</b>"));
    QTimer::singleShot(0, [&] { look({"Cancel", "OK"}); });
    EXPECT_FALSE(AskOkCancel(nullptr, "Initialize?"));
    QTimer::singleShot(0, [&] { look({"OK"}); });
    Tell(nullptr, "Success !!");
}

// The window is ended and retired from within the event loop of its own question. AskYesNo has yet
// to return and its box belongs to that window, so the deletion must wait: the window is still
// there right after the answer and goes once events are handled again.
TEST(Prompts, AWindowOutlivesItsOpenQuestionWhichCountsAsNo)
{
    const QPointer window = new CDialogBase("Tool", nullptr);
    window->show();
    QTimer::singleShot(0, [&] {
        window->EndDialog();
        Retire(window);
        QCoreApplication::processEvents();
    });
    EXPECT_FALSE(AskYesNo(window, "Delete?"));
    EXPECT_TRUE(window);
    EXPECT_TRUE(WaitFor([&] { return !window; }));
}

namespace
{

/// The darkest colour in the top left of the widget, as it is painted now.
QColor DarkestInCorner(QWidget& widget, int height)
{
    // Only the left half is searched, down to the given height, which is where a caption stands.
    // An area with nothing darker than white returns white.
    const QImage image = widget.grab().toImage();
    QColor darkest = Qt::white;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < image.width() / 2; ++x)
            if (image.pixelColor(x, y).lightness() < darkest.lightness())
                darkest = image.pixelColor(x, y);
    return darkest;
}

} // namespace

TEST(Widgets, AGreyedCaptionLeavesWhatItHoldsUsable)
{
    // Disabling the group itself would disable its button as well. SetCaptionEnabled may change
    // only the colour of the caption, hence the check that the button stays enabled.
    CGroupBox group("Management Tool");
    QPushButton* button = Button("button", "Open", [] {});
    Column{button}.ApplyTo(&group);
    group.resize(300, 120);
    group.show();
    // Within a few steps of the palette's colour: a font's smoothing may leave no pixel of the exact one.
    const auto captionIs = [&group](QPalette::ColorGroup state) {
        const QColor painted = DarkestInCorner(group, group.fontMetrics().height());
        return std::abs(painted.lightness() - group.palette().color(state, QPalette::WindowText).lightness()) <= 4;
    };

    EXPECT_TRUE(captionIs(QPalette::Active));
    group.SetCaptionEnabled(false);
    EXPECT_TRUE(captionIs(QPalette::Disabled));
    EXPECT_TRUE(button->isEnabled());
    group.SetCaptionEnabled(true);
    EXPECT_TRUE(captionIs(QPalette::Active));
}

TEST(Widgets, ALabelGreysWithTheFieldThatItNames)
{
    QDialog window;
    auto* group = new QGroupBox;
    auto* level = new CTextField("level");
    auto* minimum = new CTextField("minimum");
    auto* named = Label("shownText", "");
    auto* off = new CTextField("off");
    off->setEnabled(false); // Before the layout ties its label.
    auto* days = new CTextField("days");
    // The row decides which label follows which field. "Min :" names the field after it, "Range :"
    // follows "Min :" as the leader of its row, and "Day" follows the field before it.
    Column{Form{{"Level :", level},
                {"Range :", Row{"Min :", minimum}},
                {"Shown :", named},
                {"Off :", off},
                {"Period :", Row{days, "Day", Stretch{}}}}}
        .ApplyTo(group);
    Column{group}.ApplyTo(&window);
    const auto label = [&window](const char* text) {
        for (QLabel* found : window.findChildren<QLabel*>())
            if (found->text() == QLatin1String(text))
                return found;
        // A misspelt caption ends the test with that caption as the message, instead of a null
        // pointer in the checks below.
        throw std::logic_error(text);
    };
    EXPECT_TRUE(label("Level :")->isEnabled());
    EXPECT_FALSE(label("Off :")->isEnabled());

    level->setEnabled(false);
    minimum->setEnabled(false);
    named->setEnabled(false); // A label that shows a value names nothing.
    EXPECT_FALSE(label("Level :")->isEnabled());
    EXPECT_FALSE(label("Min :")->isEnabled());
    EXPECT_FALSE(label("Range :")->isEnabled()); // Through the label that leads its row.
    EXPECT_TRUE(label("Shown :")->isEnabled());
    days->setEnabled(false); // A unit, after its field.
    EXPECT_FALSE(label("Day")->isEnabled());

    level->setEnabled(true);
    EXPECT_TRUE(label("Level :")->isEnabled());
    // With what holds them both, and back.
    group->setEnabled(false);
    EXPECT_FALSE(label("Level :")->isEnabled());
    // Enabling the group brings back only what was greyed through it. The minimum and "off" fields
    // were disabled on their own, so they and their labels stay grey.
    group->setEnabled(true);
    EXPECT_TRUE(label("Level :")->isEnabled());
    EXPECT_FALSE(label("Min :")->isEnabled());
    EXPECT_FALSE(label("Off :")->isEnabled());
}

// A label may be disabled and still be dark, so this looks at the colour that it is drawn in, not
// at isEnabled.
TEST(Widgets, ALabelStaysDarkBesideAFieldThatIsLegibleWhileDisabled)
{
    QDialog window;
    auto* group = new QGroupBox;
    auto* shown = new CTextField("shown");
    auto* pickers = new CDateTimeField("pickers");
    auto* later = new CTextField("later");
    auto* plain = new CTextField("plain");
    KeepLegibleWhileDisabled(shown);
    shown->setEnabled(false); // Before the layout ties its label, as a field only to be read is made.
    Column{Form{{"Shown :", shown}, {"Period :", Row{pickers, Stretch{}}}, {"Later :", later}, {"Plain :", plain}}}
        .ApplyTo(group);
    Column{group}.ApplyTo(&window);
    const auto isDark = [&window](const char* text) {
        for (const QLabel* found : window.findChildren<QLabel*>())
            if (found->text() == QLatin1String(text))
            {
                const QPalette& colours = found->palette();
                // Takes the colour for the state that the label is in and compares it with the
                // active one. An enabled label is therefore dark by definition, and a disabled one
                // only if its palette was changed.
                const QPalette::ColorGroup state = found->isEnabled() ? QPalette::Active : QPalette::Disabled;
                return colours.color(state, QPalette::WindowText) ==
                       colours.color(QPalette::Active, QPalette::WindowText);
            }
        throw std::logic_error(text);
    };
    // The field is drawn in its text colour, and so is its label.
    EXPECT_EQ(shown->palette().color(QPalette::Disabled, QPalette::Text),
              shown->palette().color(QPalette::Active, QPalette::Text));
    EXPECT_TRUE(isDark("Shown :"));
    pickers->setEnabled(false);
    EXPECT_FALSE(isDark("Period :"));
    KeepLegibleWhileDisabled(pickers); // Colours that come after the state count too.
    EXPECT_TRUE(isDark("Period :"));

    // Also with what holds them both.
    group->setEnabled(false);
    EXPECT_TRUE(isDark("Shown :"));
    EXPECT_TRUE(isDark("Period :"));
    EXPECT_FALSE(isDark("Later :"));
    EXPECT_FALSE(isDark("Plain :"));
    // The field is already disabled through the group here, so the change of its palette alone
    // must reach the label, with no change of state to set it off.
    KeepLegibleWhileDisabled(later);
    EXPECT_TRUE(isDark("Later :"));
    group->setEnabled(true);
    EXPECT_TRUE(isDark("Plain :"));
}

TEST(Widgets, EveryButtonKeepsItsTextClearOfTheFrame)
{
    // Pressed together to their least width, as a window at its least size presses them.
    QDialog window;
    QPushButton* longText = Button("long", "Update PCBang HappyHourEvent", [] {});
    QPushButton* shortText = Button("short", "OK", [] {});
    QPushButton* changed = Button("changed", "Set", [] {});
    Row{longText, shortText, changed}.ApplyTo(&window);
    // The layout does not let a window shrink below its minimum, so asking for 1 by 1 gives the
    // least size at which the buttons still fit.
    window.resize(1, 1);
    window.show();
    const auto expectRoom = [](const QPushButton* button) {
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const int digit = button->fontMetrics().horizontalAdvance(QLatin1Char('0'));
        // One digit's width and the frame are wanted on each side. With a text of 100, a digit of
        // 8 and a frame of 1, the button must be at least 118 wide.
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 2 * (digit + frame))
            << button->text().toStdString() << " in " << button->width();
    };
    for (const QPushButton* button : {longText, shortText, changed})
        expectRoom(button);
    // The style's least width leaves a short text room enough; it gets nothing more.
    EXPECT_EQ(shortText->width(), QPushButton("OK").sizeHint().width());

    changed->setText("Initialize InfluenceWar Data");
    window.resize(1, 1);
    // A new text only posts a request for a new layout. Without handling events first, the old
    // width would be measured.
    QCoreApplication::processEvents();
    expectRoom(changed);
}

TEST(Fields, AReadOnlyFieldIsGreyUntilItIsEditableAgain)
{
    QDialog window;
    auto* field = new CTextField("field");
    auto* readOnly = new CTextField("readOnly", CTextField::ReadOnly);
    Column{field, readOnly}.ApplyTo(&window);
    window.show();
    // The fields are empty, so the pixel in the middle shows the background and no letter.
    const auto inside = [](QWidget* widget) { return widget->grab().toImage().pixelColor(widget->rect().center()); };
    const QColor white = inside(field);
    const QColor grey = inside(readOnly);
    // If both colours were the same, the loop below would pass without showing anything.
    ASSERT_NE(white, grey);

    // Goes grey, white and grey again, so that going back is checked as well. While it is
    // read-only, the field must also drop out of the Tab order.
    for (const bool on : {true, false, true})
    {
        SetReadOnly(field, on);
        EXPECT_EQ(inside(field), on ? grey : white) << on;
        EXPECT_EQ(field->isReadOnly(), on);
        EXPECT_EQ((field->focusPolicy() & Qt::TabFocus) == 0, on) << on;
    }
}
