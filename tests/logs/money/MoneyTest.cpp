/*
 * Checks the money statistics from the calculation up to the window and the saved file.
 * CalculateGap pairs snapshots of type 0 with those of type 1, groups the differences by time and
 * adds them up; CGraphScale and CMoneyGraph turn amounts into lines, levels and labels. Those
 * tests use plain values, while MoneyWindowTest fills the table and searches once in its
 * constructor, and its tests go on from that result.
 */
#include "logs/money/MoneyGraph.h"
#include "logs/money/MoneyStatistics.h"
#include "tests/logs/LogWindowTest.h"

#include <QTabBar>

namespace
{

/// A pair of snapshots at each time, whose SPI differ by 1.
std::vector<MoneySnapshot> Changes(const std::vector<GameDateTime>& times)
{
    std::vector<MoneySnapshot> snapshots;
    for (const GameDateTime& time : times)
        snapshots.insert(snapshots.end(), {{0, time, {1}}, {1, time, {0}}});
    return snapshots;
}

Texts SpiRows(const MoneyStatistics& statistics)
{
    Texts rows;
    for (const SStaisticsMoneyInfo& row : statistics.rows)
        rows.push_back(
            Format("%d %s %d %d", row.count, row.time.GetDateTimeString(), row.amounts[0].gap, row.amounts[0].current));
    return rows;
}

bool Shows(QWidget& widget, const QColor& colour)
{
    // Format_RGB32 takes four bytes a pixel with an alpha of 255, so the lines have no padding and
    // a pixel can equal the rgb() of an opaque colour.
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::count(pixels, colour.rgb()) > 0;
}

class MoneyWindowTest : public LogWindowTest
{
protected:
    // The name is made of the server, the database, the period and the gap, so saving the same
    // search again hits the same file. The save test relies on that.
    static constexpr const char* FILE_NAME =
        "StaisticsMoneyResult[ServerIP=127.0.0.1][DBName=vorn2_db_1][SearchTime=(2008-08-27 12.00.00.0)~(2008-08-28 "
        "12.00.00.0)][TimeGAP=0-0-0 0.0.0].txt";

    // The pairs differ by 60 and 5000000000 in SPI, and the first one by 7 - 9 = -2 in its last
    // amount. Calls made while the window opens are forgotten, which leaves the search alone to be
    // checked.
    MoneyWindowTest()
    {
        Sql("INSERT INTO vorn_log_statistics_money VALUES (0, '2008-08-28 09:05:00', 100, 2, 3, 4, 5, 6, 7),"
            "(1, '2008-08-28 09:05:00', 40, 0, 0, 0, 0, 0, 9), (0, '2008-08-28 09:40:00', 5000000000, 0, 0, 0, 0, 0, "
            "0),"
            "(1, '2008-08-28 09:40:00', 0, 0, 0, 0, 0, 0, 0)");
        m_ui = Open("statisticsMoneyButton");
        ForgetCalls();
        m_ui.Click("searchButton");
    }
};

} // namespace

TEST(MoneyStatistics, PairsByPositionAndDropsWhatDoesNotChange)
{
    const auto at = [](int hour) { return GameDateTime(2008, 8, 28, hour); };
    // Type 0 holds 5, 100, 7, 150 and 999, type 1 holds 5, 40, 7 and 100. Paired in order they
    // give 0, 60, 0 and 50. The first pair stays although it gives 0, the later 0 is dropped, 999
    // finds no partner and type 2 is ignored. The times are those of type 0.
    const std::vector<MoneySnapshot> snapshots{{0, at(1), {5}},   {0, at(2), {100}}, {0, at(3), {7}}, {2, at(3), {1}},
                                               {0, at(4), {150}}, {0, at(5), {999}}, {1, at(9), {5}}, {1, at(9), {40}},
                                               {1, at(9), {7}},   {1, at(9), {100}}};
    EXPECT_THAT(
        SpiRows(CalculateGap(snapshots, at(0), {})),
        ElementsAre("1 2008-08-28 01:00:00 0 0", "2 2008-08-28 02:00:00 60 60", "3 2008-08-28 04:00:00 50 110"));
}

TEST(MoneyStatistics, GroupsFromTheBeginForEveryGapAndDate)
{
    struct Case
    {
        GameDateTime begin;
        GapTime gap;
        std::vector<GameDateTime> times;
        Texts rows;
    };
    // A group takes the time of its first pair, and empty groups use up no count: 14:59 is row 3
    // though it lies in the fifth hour from the begin.
    const std::vector<Case> cases{
        {{2008, 8, 28, 10},
         {.hours = 1},
         {{2008, 8, 28, 10, 5}, {2008, 8, 28, 10, 59, 59}, {2008, 8, 28, 11}, {2008, 8, 28, 14, 59}, {2008, 8, 28, 15}},
         {"1 2008-08-28 10:05:00 2 2", "2 2008-08-28 11:00:00 1 3", "3 2008-08-28 14:59:00 1 4",
          "4 2008-08-28 15:00:00 1 5"}},
        // A month after 31 January is 3 March.
        {{2009, 1, 31},
         {.months = 1},
         {{2009, 2, 1}, {2009, 3, 2}, {2009, 3, 3}},
         {"1 2009-02-01 00:00:00 2 2", "2 2009-03-03 00:00:00 1 3"}},
        {{1753, 1, 1},
         {.minutes = 10},
         {{9999, 12, 31, 23, 49}, {9999, 12, 31, 23, 50}, {9999, 12, 31, 23, 59, 59}},
         {"1 9999-12-31 23:49:00 1 1", "2 9999-12-31 23:50:00 2 3"}},
        {{2036, 6, 1},
         {.years = 1, .months = 11, .days = 1},
         {{2038, 5, 1}, {2038, 5, 2}, {2040, 4, 2}},
         {"1 2038-05-01 00:00:00 1 1", "2 2038-05-02 00:00:00 2 3"}},
    };
    // Between 1753 and 9999 lie more than 400 million gaps of ten minutes, and the last one ends
    // past the year 9999. In the last case the first step from 1 June 2036 leads to 2 May 2038 and
    // the second to 3 April 2040, so 2 April is still in the second group.
    for (const Case& c : cases)
        EXPECT_EQ(SpiRows(CalculateGap(Changes(c.times), c.begin, c.gap)), c.rows);
}

TEST(MoneyStatistics, SaysWhenAnAmountLeaves64Bits)
{
    // INT64_MAX - 0 still fits. With -1 the difference itself is one too large; in the last call
    // both differences fit, but their sum, INT64_MAX + 1, does not.
    EXPECT_FALSE(CalculateGap({{0, {}, {INT64_MAX}}, {1, {}, {0}}}, {}, {}).overflowed);
    EXPECT_TRUE(CalculateGap({{0, {}, {INT64_MAX}}, {1, {}, {-1}}}, {}, {}).overflowed);
    EXPECT_TRUE(CalculateGap({{0, {}, {INT64_MAX}}, {1, {}, {0}}, {0, {}, {1}}, {1, {}, {0}}}, {}, {}).overflowed);
}

TEST(MoneyStatistics, TheFileStaysInTheCurrentFolder)
{
    // Both kinds of slash become underscores, so the whole name stays one path component; the dots
    // remain as plain characters.
    EXPECT_THAT(MoneyFileName({"host\\one", 0, "/../../x"}, {}, {1, 2, 3, 4, 50}).toStdString(),
                testing::AllOf(HasSubstr("[ServerIP=host_one][DBName=_.._.._x]"), HasSubstr("[TimeGAP=1-2-3 4.50.0]")));
}

TEST(GraphScale, SpansZeroAndEveryAmount)
{
    struct Case
    {
        std::vector<std::int64_t> values;
        double zeroLine;
        std::int64_t firstLevel;
        std::int64_t lastLevel;
    };
    // The drawing area runs from y 5 down to 339, and the span takes in zero. Levels step down
    // from the top by a sixth of the span, cut to a whole number: 65 / 6 gives 10, hence 55 and
    // 15. The last case spans 2^64 - 1, more than a signed 64-bit number holds, with zero in the
    // middle at 172.
    for (const Case& c : {Case{{}, 339, 0, 0},
                          {{0, 0}, 339, 0, 0},
                          {{65, 20}, 339, 55, 15},
                          {{-60, -5}, 5, -10, -50},
                          {{INT64_MIN, INT64_MAX}, 172, 6148914691236517205, -6148914691236517203}})
    {
        const CGraphScale scale(c.values);
        EXPECT_DOUBLE_EQ(scale.Y(0), c.zeroLine);
        EXPECT_EQ(scale.Level(1), c.firstLevel);
        EXPECT_EQ(scale.Level(5), c.lastLevel);
    }
    // 49 rows still get a line each, while 50 rows get one for every second row, which keeps the
    // number of lines down.
    for (const auto& [count, perLine] : {std::pair(49, 1U), {50, 2}, {4999, 200}, {50000, 5000}})
        EXPECT_EQ(CGraphScale(std::vector<std::int64_t>(count)).RowsPerLine(), perLine);
}

TEST(MoneyGraph, KeepsASpikeAmongFarMoreRowsThanPixels)
{
    std::vector<std::int64_t> values(100'000);
    values[52'345] = 1000;
    CMoneyGraph graph;
    graph.resize(graph.sizeHint());
    graph.Show(values, Qt::red);
    // Many rows share one pixel column, so drawing a single value per column could miss the spike.
    // With zero along the bottom, red this high up can only come from it.
    EXPECT_EQ(graph.grab().toImage().pixelColor(5 + 614, 30), QColor(Qt::red));
}

TEST(MoneyGraph, EachNumberIsWholeInsideTheFrameAndClearOfTheLinesAtEverySize)
{
    // Zero at the bottom, at the top, in the middle, just below the top line and just above the bottom one, on a
    // level, between two; and the most rows of one number each.
    std::vector<std::vector<std::int64_t>> series{
        {},      {120, 5000000000}, {-5563690, -120},      {5563690, -5563690}, {100, -5563690}, {5563690, -100},
        {2, -1}, {5, -7},           {INT64_MIN, INT64_MAX}};
    series.emplace_back(49, -3).push_back(40);
    CMoneyGraph graph;
    for (const std::vector<std::int64_t>& values : series)
        for (const QSize size : {graph.sizeHint(), graph.minimumSizeHint(),
                                 QSize(graph.minimumSizeHint().width(), (graph.minimumSizeHint().height() + 364) / 2),
                                 QSize(1050, graph.minimumSizeHint().height() + 13)})
        {
            graph.resize(size);
            graph.Show(values, Qt::black);
            const std::vector<CMoneyGraph::NumberLabel> labels = graph.Labels();
            // One label stands at row 0 and one more after each full step: 50 values at 2 rows per
            // line give (50 + 2) / 2 = 26. The 7 added below are the top, the bottom and the five
            // levels.
            const std::size_t rowLabels =
                (values.size() + CGraphScale(values).RowsPerLine()) / CGraphScale(values).RowsPerLine();
            ASSERT_EQ(labels.size(), rowLabels + 7);
            // The top, the levels, the bottom and the zero line.
            const std::vector<int> lines = graph.LinesAcross();
            ASSERT_EQ(lines.size(), 8U);
            // Labels come in the order rows, top, bottom, levels 1 to 5, but lines in the order
            // top, levels, bottom, zero. Row numbers belong to the zero line, lines[7], and label
            // rowLabels + 2 belongs to lines[1].
            for (std::size_t i = 0; i < labels.size(); ++i)
            {
                const CMoneyGraph::NumberLabel& label = labels[i];
                SCOPED_TRACE(testing::Message()
                             << label.text.toStdString() << " of " << values.size() << " values, first "
                             << (values.empty() ? 0 : values[0]) << ", at " << size.width() << " x " << size.height());
                EXPECT_TRUE(graph.rect().adjusted(1, 1, -2, -2).contains(label.place));
                for (const int y : lines)
                    EXPECT_TRUE(y < label.place.top() || y > label.place.bottom()) << y;
                // Next to its own line: no other line runs between them.
                const int own = i < rowLabels        ? lines[7]
                                : i == rowLabels     ? lines[0]
                                : i == rowLabels + 1 ? lines[6]
                                                     : lines[i - rowLabels - 1];
                // The product is negative only when y lies between the label's own line and its
                // middle: with the line at 100 and the middle at 80, y 90 gives -10 * 10.
                for (const int y : lines)
                    EXPECT_FALSE(y != own && (y - own) * (y - label.place.center().y()) < 0 &&
                                 std::abs(y - own) < std::abs(label.place.center().y() - own))
                        << y << " between the label and " << own;
                // Labels may coincide when they print the same text in the same place, as levels
                // of equal value can. Any other overlap would make both hard to read.
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_TRUE(!labels[j].place.intersects(label.place) ||
                                (labels[j].place == label.place && labels[j].text == label.text))
                        << labels[j].text.toStdString();
            }
        }
}

TEST_F(MoneyWindowTest, ListsGroupsAndDrawsEachCurrency)
{
    EXPECT_THAT(Calls(), ElementsAre("vorn_log_Search_StatisticsMoney(datetime 2008-08-27 12:00:00, datetime "
                                     "2008-08-28 12:00:00)"));
    // The column holds the running total, 60 + 5000000000. Once a gap is set, 09:05 and 09:40 fall
    // into one group, whose difference in column 2 is the same sum.
    EXPECT_THAT(m_ui.ColumnOf("moneyGrid", 3), ElementsAre("60", "5000000060"));
    m_ui.Check("hoursCheck");
    m_ui.Check("yearsCheck");
    m_ui.Click("searchButton");
    EXPECT_THAT(m_ui.ColumnOf("moneyGrid", 2), ElementsAre("5000000060"));

    // The index is raised before it is used, so the six colours belong to tabs 1 to 6.
    int tab = 0;
    for (const QColor colour :
         {QColor(192, 0, 0), {0, 192, 0}, {0, 0, 192}, {0, 192, 192}, {192, 0, 192}, {192, 192, 0}})
    {
        m_ui.Find<QTabBar>("graphTabs").setCurrentIndex(++tab);
        EXPECT_TRUE(Shows(m_ui.Find("moneyGraph"), colour)) << tab;
    }

    m_ui.Click("resetButton");
    EXPECT_FALSE(m_ui.IsEnabled("graphTabs"));
    EXPECT_FALSE(Shows(m_ui.Find("moneyGraph"), {192, 192, 192}));
    EXPECT_FALSE(m_ui.IsChecked("hoursCheck"));
    EXPECT_TRUE(m_ui.IsChecked("yearsCheck"));

    FailCall("vorn_log_Search_StatisticsMoney", Fault::FailAfterRows);
    m_ui.Click("searchButton");
    EXPECT_THAT(Told(), ElementsAre("DB Execute Error !!(CStaisticsMoneyDlg::OnBnClickedSearch)"));
}

TEST_F(MoneyWindowTest, SavesTheLastResultAndNeverSpoilsAnEarlierFile)
{
    const std::string content =
        "Count\tTime\tSPI Gap\tSPI Current\tWP Gap\tWP Current\tS-Orb Gap\tS-Orb Current\tQ-Orb Gap\tQ-Orb Current\t"
        "C-Orb Gap\tC-Orb Current\tG-Orb Gap\tG-Orb Current\tU-Orb Gap\tU-Orb Current\r\n"
        "1\t2008-8-28 9:5:0\t60\t60\t2\t2\t3\t3\t4\t4\t5\t5\t6\t6\t-2\t-2\r\n"
        "2\t2008-8-28 9:40:0\t5000000000\t5000000060\t0\t2\t0\t3\t0\t4\t0\t5\t0\t6\t0\t-2\r\n";
    // Reset empties the window but not the kept result, which is still saved in full.
    m_ui.Click("resetButton");
    m_ui.Click("saveButton");
    EXPECT_THAT(Told(),
                ElementsAre("This Program Path is created successfully!\r\nFile Name : " + std::string(FILE_NAME)));
    EXPECT_EQ(ReadFile(FILE_NAME), content);

    {
        // This is one byte less than the content needs, so that only the end of the write can
        // fail. The block ends before the next save, and the earlier file must have kept its
        // content.
        const CFullDisk disk(content.size() - 1);
        m_ui.Click("saveButton");
    }
    EXPECT_THAT(Told(), ElementsAre(StartsWith("Save fail !!")));
    EXPECT_EQ(ReadFile(FILE_NAME), content);

    // A folder in the file's place.
    QFile::rename(FILE_NAME, "kept");
    QDir().mkdir(FILE_NAME);
    m_ui.Click("saveButton");
    EXPECT_THAT(Told(), ElementsAre(StartsWith("Save fail !! The file cannot be written.")));
    QDir().rmdir(FILE_NAME);
    QFile::rename("kept", FILE_NAME);

    // Half a result is no result to keep.
    FailCall("vorn_log_Search_StatisticsMoney", Fault::FailAfterRows);
    m_ui.Click("searchButton");
    // Takes away the message of the failed search, so that only the one from saving is compared.
    Told();
    m_ui.Click("saveButton");
    EXPECT_THAT(Told(), ElementsAre("Save fail !! The last search did not load all its rows."));
    EXPECT_EQ(ReadFile(FILE_NAME), content);
}
