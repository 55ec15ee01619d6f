#include "tests/support/ToolTest.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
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

} // namespace

TEST_P(ToolWindowSizesTest, EachToolFitsTheScreenAndShowsFiveRowsOfEachGridAtItsLeastSize)
{
    LogIn();
    for (const char* button : {"userManagementButton", "experienceViewerButton", "secretButton", "logManagementButton",
                               "statisticsMoneyButton", "happyHourEventButton", "itemEventButton", "eventMonsterButton",
                               "monthlyArmorButton", "cashShopButton", "wpShopButton", "guildManagementButton",
                               "outPostButton", "strategyPointButton", "worldRankingButton", "serverManagementButton",
                               "autoNoticesButton", "petitionSystemButton", "encryptionButton"})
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

INSTANTIATE_TEST_SUITE_P(Fonts, ToolWindowSizesTest, testing::Values("", "Noto Sans CJK KR"),
                         [](const testing::TestParamInfo<const char*>& font) {
                             return *font.param ? std::string("Wider") : std::string("ProgramFont");
                         });
