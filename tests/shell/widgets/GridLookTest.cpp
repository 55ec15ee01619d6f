#include "shell/widgets/DVGridCtrl.h"
#include "shell/widgets/Layout.h"
#include "tests/support/Operator.h"

#include <QHeaderView>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionHeader>

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;

/// What the header asked its style to draw in each section: the arrow, and whether the title had room for itself.
class CHeaderRecorder : public QProxyStyle
{
public:
    CHeaderRecorder() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option))
        {
            if (element == CE_Header)
                arrows[header->section] = header->sortIndicator;
            if (element == CE_HeaderLabel)
                titleFits[header->section] =
                    header->rect.width() >= header->fontMetrics.horizontalAdvance(header->text);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    mutable std::map<int, QStyleOptionHeader::SortIndicator> arrows;
    mutable std::map<int, bool> titleFits;
};

/// Titles of the user log, in a window too narrow for them all, so that the columns have nothing to spare.
class GridLookTest : public testing::Test, public COperator
{
protected:
    GridLookTest()
    {
        Column{m_grid}.ApplyTo(&m_window);
        m_grid->InitGrid({"AccountName", "CharacterName", "Place", "Date", "LogType", "Description"});
        for (const char* name : {"bob", "alice", "carl"})
            m_grid->AppendRow({name, name, "1", "2026-01-02 03:04:05", "Connect", "x"});
        m_grid->AutoSizeAll();
        m_window.resize(200, 200);
        m_window.show();
        m_grid->horizontalHeader()->setStyle(m_recorder);
        m_recorder->setParent(m_grid->horizontalHeader());
    }

    /// What the header draws now.
    const CHeaderRecorder& Drawn()
    {
        m_recorder->arrows.clear();
        m_recorder->titleFits.clear();
        m_grid->horizontalHeader()->grab();
        return *m_recorder;
    }

    QDialog m_window;
    CDVGridCtrl* m_grid = new CDVGridCtrl("grid");
    CHeaderRecorder* m_recorder = new CHeaderRecorder;
    Ui m_ui{&m_window};
};

} // namespace

TEST_F(GridLookTest, TheArrowPointsUpForAnAscendingOrderAndDownForADescendingOne)
{
    constexpr auto NONE = QStyleOptionHeader::None;
    constexpr auto UP = QStyleOptionHeader::SortUp;
    constexpr auto DOWN = QStyleOptionHeader::SortDown;
    m_window.resize(1000, 200); // Every column drawn.
    EXPECT_THAT(Drawn().arrows, ElementsAre(std::pair(0, NONE), std::pair(1, NONE), std::pair(2, NONE),
                                            std::pair(3, NONE), std::pair(4, NONE), std::pair(5, NONE)));
    m_ui.ClickCell("grid", 0, 0);
    EXPECT_THAT(m_ui.ColumnOf("grid", 0), ElementsAre("alice", "bob", "carl"));
    EXPECT_EQ(Drawn().arrows.at(0), UP);
    m_ui.ClickCell("grid", 0, 0);
    EXPECT_THAT(m_ui.ColumnOf("grid", 0), ElementsAre("carl", "bob", "alice"));
    EXPECT_EQ(Drawn().arrows.at(0), DOWN);

    // As a log is shown: newest first.
    m_grid->SortTextItems(3, false);
    EXPECT_THAT(Drawn().arrows, ElementsAre(std::pair(0, NONE), std::pair(1, NONE), std::pair(2, NONE),
                                            std::pair(3, DOWN), std::pair(4, NONE), std::pair(5, NONE)));
    // A grid that a header click does not sort shows no arrow, even for the order that its window gave it.
    m_grid->SetHeaderSort(false);
    EXPECT_EQ(Drawn().arrows.at(3), NONE);
    m_grid->SortTextItems(0, true);
    m_ui.ClickCell("grid", 0, 0);
    EXPECT_EQ(Drawn().arrows.at(0), NONE);
    m_grid->SetHeaderSort(true);
    EXPECT_EQ(Drawn().arrows.at(0), UP);
}

TEST_F(GridLookTest, TheArrowNeverCutsItsColumnsTitle)
{
    for (int column = 0; column < m_grid->GetColumnCount(); ++column)
    {
        m_ui.ClickCell("grid", 0, column);
        EXPECT_TRUE(Drawn().titleFits.at(column)) << column;
    }
    // Nor after the window changes its size, or the grid's sizes are fitted again.
    m_window.resize(900, 200);
    m_grid->SortTextItems(0, false);
    EXPECT_TRUE(Drawn().titleFits.at(0));
    m_window.resize(200, 200);
    EXPECT_TRUE(Drawn().titleFits.at(0));
    m_grid->AutoSizeAll();
    EXPECT_TRUE(Drawn().titleFits.at(0));
    EXPECT_THAT(Drawn().titleFits, testing::Each(testing::Pair(testing::_, true)));
}

namespace
{

/// The lightest and the darkest grey, and the most colourful pixel, of a cell as the grid draws it.
struct CellInk
{
    int background = 0;
    int darkest = 255;
    int colour = 0;
};

CellInk InkOf(CGridCtrl& grid, int row, int column)
{
    const QImage image = grid.viewport()->grab().toImage();
    const QRect cell = grid.visualRect(grid.model()->index(row - 1, column)).adjusted(1, 1, -1, -1);
    CellInk ink;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
        {
            const QColor pixel = image.pixelColor(x, y);
            ink.background = std::max(ink.background, qGray(pixel.rgb()));
            ink.darkest = std::min(ink.darkest, qGray(pixel.rgb()));
            ink.colour = std::max(ink.colour, pixel.red() - std::min(pixel.green(), pixel.blue()));
        }
    return ink;
}

} // namespace

TEST_F(GridLookTest, ADisabledGridGreysItsCellsAndKeepsTheirOwnBackground)
{
    m_grid->GetCell(2, 0)->SetTextClr(Qt::red);
    m_grid->GetCell(3, 0)->SetBackClr(QColor(255, 255, 0));
    const CellInk usable = InkOf(*m_grid, 1, 0);
    EXPECT_EQ(usable.background, 255);
    EXPECT_LT(usable.darkest, 60);
    EXPECT_GT(InkOf(*m_grid, 2, 0).colour, 150);

    m_grid->setEnabled(false);
    const CellInk disabled = InkOf(*m_grid, 1, 0);
    EXPECT_LT(disabled.background, 250);
    EXPECT_GT(disabled.darkest, 100);
    EXPECT_LT(InkOf(*m_grid, 2, 0).colour, 30); // Grey, not red.
    EXPECT_GT(InkOf(*m_grid, 3, 0).colour, 150);

    m_grid->setEnabled(true);
    EXPECT_EQ(InkOf(*m_grid, 1, 0).darkest, usable.darkest);
}
