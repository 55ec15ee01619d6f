#include "tests/support/ToolTest.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>

namespace
{

/// Run with the program's own font, and with one that is wider and taller.
class ToolWindowSizesTest : public ToolTest, public testing::WithParamInterface<const char*>
{
protected:
    ToolWindowSizesTest() : m_programFont(QApplication::font())
    {
        if (*GetParam())
            QApplication::setFont(QFont(GetParam(), m_programFont.pointSize()));
    }
    ~ToolWindowSizesTest() override { QApplication::setFont(m_programFont); }

    /// The tool's window, at the least size that the operator can give it.
    Ui OpenAtLeastSize(const char* button)
    {
        if (std::string_view(button) == "worldRankingButton")
            OnNextDialog([](Ui question) { question.Click("okButton"); });
        const Ui tool = Open(button);
        if (tool.IsOpen())
        {
            tool.Window()->resize(1, 1);
            QCoreApplication::processEvents();
        }
        return tool;
    }

private:
    QFont m_programFont;
};

/// The rows that show whole, with room kept for the scroll bar across that a wide result brings.
int WholeRows(const CGridCtrl& grid)
{
    const QScrollBar& across = *grid.horizontalScrollBar();
    const int height = grid.viewport()->height() - (across.isVisible() ? 0 : across.sizeHint().height());
    return height / grid.verticalHeader()->defaultSectionSize();
}

void ExpectFiveRowsInEachGrid(const QWidget& window)
{
    for (const CGridCtrl* grid : window.findChildren<CGridCtrl*>())
    {
        if (grid->isVisible())
        {
            EXPECT_GE(WholeRows(*grid), 5) << grid->objectName().toStdString();
        }
    }
}

/// A character: the average of a font with Hangul counts its wide characters too.
int CharacterWidth(const QWidget& widget)
{
    return widget.fontMetrics().horizontalAdvance(QLatin1Char('0'));
}

/// At least a character's room on each side, within the frame.
void ExpectRoomForText(const QPushButton& button)
{
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    EXPECT_GE(button.width(),
              button.fontMetrics().horizontalAdvance(button.text()) + 2 * (CharacterWidth(button) + frame))
        << button.text().toStdString() << " in " << button.width();
}

} // namespace

constexpr const char* TOOLS[] = {
    "userManagementButton",  "experienceViewerButton", "secretButton",       "logManagementButton",
    "statisticsMoneyButton", "happyHourEventButton",   "itemEventButton",    "eventMonsterButton",
    "monthlyArmorButton",    "cashShopButton",         "wpShopButton",       "guildManagementButton",
    "outPostButton",         "strategyPointButton",    "worldRankingButton", "serverManagementButton",
    "autoNoticesButton",     "petitionSystemButton",   "encryptionButton"};

TEST_P(ToolWindowSizesTest, EachToolFitsTheScreenAndShowsFiveRowsOfEachGridAtItsLeastSize)
{
    LogIn();
    for (const char* button : TOOLS)
    {
        SCOPED_TRACE(button);
        const Ui tool = OpenAtLeastSize(button);
        ASSERT_TRUE(tool.IsOpen());
        QWidget& window = *tool.Window();
        EXPECT_LE(window.width(), 1280);
        EXPECT_LE(window.height(), 900);
        ExpectFiveRowsInEachGrid(window);
        for (QTabWidget* tabs : window.findChildren<QTabWidget*>())
            for (int page = 0; page < tabs->count(); ++page)
            {
                tabs->setCurrentIndex(page);
                QCoreApplication::processEvents();
                SCOPED_TRACE(tabs->tabText(page).toStdString());
                ExpectFiveRowsInEachGrid(window);
            }
        window.close();
    }
}

TEST_P(ToolWindowSizesTest, EveryButtonHasRoomForItsTextAtTheLeastSize)
{
    LogIn();
    for (const QPushButton* button : MainWindow().findChildren<QPushButton*>())
        if (button->isVisible())
            ExpectRoomForText(*button);
    for (const char* tool : TOOLS)
    {
        SCOPED_TRACE(tool);
        const Ui window = OpenAtLeastSize(tool);
        ASSERT_TRUE(window.IsOpen());
        for (const QPushButton* button : window.Window()->findChildren<QPushButton*>())
            if (button->isVisible())
                ExpectRoomForText(*button);
        window.Window()->close();
    }

    // On the PCBang rates each field follows its label with a character's room beyond the layout's spacing.
    const Ui happyHour = OpenAtLeastSize("happyHourEventButton");
    for (const char* name : {"weaponEnchantRateEdit", "etcEnchantRateEdit"})
    {
        const auto& field = happyHour.Find<QLineEdit>(name);
        const QLabel* label = nullptr;
        for (const QLabel* each : happyHour.Window()->findChildren<QLabel*>())
            if (each->buddy() == &field)
                label = each;
        ASSERT_TRUE(label) << name;
        const int textEnd =
            label->mapTo(happyHour.Window(), QPoint(label->fontMetrics().horizontalAdvance(label->text()), 0)).x();
        const int gap = field.mapTo(happyHour.Window(), QPoint()).x() - textEnd;
        EXPECT_GE(gap, CharacterWidth(*label) +
                           label->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, label))
            << name;
    }
}

TEST_P(ToolWindowSizesTest, UserManagementOpensWithMoreRoomForTheItemsThanForTheCharacterTable)
{
    LogIn();
    const Ui users = Open("userManagementButton");
    EXPECT_GT(users.Grid("itemGrid").width(), users.Grid("userInfoGrid").width());
}

INSTANTIATE_TEST_SUITE_P(Fonts, ToolWindowSizesTest, testing::Values("", "Noto Sans CJK KR"),
                         [](const testing::TestParamInfo<const char*>& font) {
                             return *font.param ? std::string("Wider") : std::string("ProgramFont");
                         });
