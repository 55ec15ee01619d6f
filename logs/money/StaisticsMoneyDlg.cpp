/*
 * Shows how currency amounts developed over a chosen period, as a grid, as one graph per currency
 * and as a saved file. A search reads the fields into m_period and m_gap, loads the snapshots and
 * turns them into m_rows. The grid, the graph and the file are all fed from m_rows, so changing
 * the tab or saving does not touch the database.
 */
#include "logs/money/StaisticsMoneyDlg.h"

#include "logs/money/MoneyGraph.h"

#include <QGroupBox>
#include <QProgressBar>
#include <QSaveFile>
#include <QTabBar>

using namespace std::chrono_literals;

namespace
{

// One choice of the "Gap Time" group, tied to the member of GapTime that it fills.
struct GapPart
{
    const char* name;
    const char* caption;
    // The choices run from step to last in strides of step, so minutes offer 10, 20, 30, 40 and
    // 50.
    int step;
    int last;
    // Whether Reset switches this part off. Years and months keep what the operator chose.
    bool isReset;
    int GapTime::*value;
};

// m_gapParts is built in this order, and the two are walked by the same index.
constexpr std::array GAP_PARTS{
    GapPart{"years", "Year", 1, 10, false, &GapTime::years},
    GapPart{"months", "Month", 1, 11, false, &GapTime::months},
    GapPart{"days", "Day", 1, 31, true, &GapTime::days},
    GapPart{"hours", "Hour", 1, 23, true, &GapTime::hours},
    GapPart{"minutes", "Minute", 10, 50, true, &GapTime::minutes},
};

struct Currency
{
    const char* tab;
    QColor colour;
};

// Indexed by the number of the tab and by the index into a row's amounts, so the order must match
// that of the amounts. A shorter list would still compile, and leave a null caption.
constexpr std::array<Currency, CURRENCY_COUNT> CURRENCIES{{
    {"SPI Graph", {0, 0, 0}},
    {"WP Graph", {192, 0, 0}},
    {"S-Orb Graph", {0, 192, 0}},
    {"Q-Orb Graph", {0, 0, 192}},
    {"C-Orb Graph", {0, 192, 192}},
    {"G-Orb Graph", {192, 0, 192}},
    {"U-Orb Graph", {192, 192, 0}},
}};

constexpr int ROWS_BETWEEN_PAUSES = 1000;

} // namespace

CStaisticsMoneyDlg::CStaisticsMoneyDlg(IToolContext& context, QWidget* owner)
    : CToolWindow("Statistics Money", context, owner), m_tabs(new QTabBar), m_graph(new CMoneyGraph),
      m_progress(new QProgressBar)
{
    std::vector<LayoutItem> gapItems;
    for (const GapPart& part : GAP_PARTS)
    {
        // The reference holds for this pass only, as the next emplace_back may move the
        // conditions. The layout keeps the widget pointers, which stay the same.
        const CChoiceCondition& condition = m_gapParts.emplace_back(part.name, part.caption);
        for (int value = part.step; value <= part.last; value += part.step)
            condition.field->Add(std::to_string(value), value);
        gapItems.insert(gapItems.end(), {condition.box, condition.field});
    }
    m_tabs->setObjectName("graphTabs");
    m_tabs->setExpanding(false);
    for (const Currency& currency : CURRENCIES)
        m_tabs->addTab(currency.tab);
    m_progress->setObjectName("progress");
    m_progress->setTextVisible(false);

    Column{
        Row{Form{{"Begin :", m_begin}, {"End   :", m_end}}, Group("Gap Time", Row(gapItems)), Stretch{},
            AsDefault(Button("searchButton", "Search", [this] { OnBnClickedSearch(); })),
            Button("resetButton", "Reset", [this] { OnBnClickedReset(); }),
            Button("saveButton", "Save File", [this] { OnBnClickedSaveFile(); })},
        Share(1, m_grid),
        m_tabs,
        Share(1, m_graph),
        Row{m_progress, CancelButton("Exit")},
    }
        .ApplyTo(this);
    resize(1250, 860);
    // Connected after the tabs are added, because adding the first tab already changes the current
    // one and would draw at once.
    connect(m_tabs, &QTabBar::currentChanged, this, &CStaisticsMoneyDlg::DrawGraph);
}

bool CStaisticsMoneyDlg::OnInitDialog()
{
    OnBnClickedReset();
    m_database = Context().GetServerGroupInfo().database;
    // The message appears only where connecting failed, and its result then becomes that of the
    // method.
    return ConnectGameDatabase(m_db) || TellCannotConnect();
}

void CStaisticsMoneyDlg::OnBnClickedReset()
{
    m_period = SinceThisTimeYesterday(Context().Now());
    m_begin->SetValue(m_period.start);
    m_end->SetValue(m_period.end);
    for (std::size_t i = 0; i < GAP_PARTS.size(); ++i)
    {
        if (!GAP_PARTS[i].isReset)
            continue;
        m_gapParts[i].Switch(false);
        m_gapParts[i].field->setCurrentIndex(0);
    }
    m_grid->InitGrid(MONEY_TITLES);
    m_tabs->setCurrentIndex(0);
    m_tabs->setEnabled(false);
    // Cleared last: going back to the first tab may have signalled DrawGraph, which draws from
    // m_rows again.
    m_graph->Clear();
}

GapTime CStaisticsMoneyDlg::ReadGapTimeSelection() const
{
    // A part that is off stays at zero. With "Hour" at 2 and "Minute" at 30, the gap is 2 hours
    // and 30 minutes; with every part off it is zero, and rows are not grouped.
    GapTime gap;
    for (std::size_t i = 0; i < GAP_PARTS.size(); ++i)
        if (m_gapParts[i].IsOn())
            gap.*GAP_PARTS[i].value = m_gapParts[i].field->Value();
    return gap;
}

void CStaisticsMoneyDlg::OnBnClickedSearch()
{
    const CWaitCursor wait;
    m_period = {m_begin->Value(), m_end->Value()};
    m_gap = ReadGapTimeSelection();
    m_grid->InitGrid(MONEY_TITLES);
    const DbRows<MoneySnapshot> snapshots = LoadMoneySnapshots(m_db, m_period);
    MoneyStatistics statistics = CalculateGap(snapshots.rows, m_period.start, m_gap);
    m_rows = std::move(statistics.rows);
    // A load that failed midway still shows the rows it got, but this flag keeps them out of a
    // file.
    m_rowsAreWhole = static_cast<bool>(snapshots);

    StartProgress();
    for (const SStaisticsMoneyInfo& row : m_rows)
    {
        m_grid->AddStatisticsMoneyRow(row);
        m_progress->setValue(row.count);
    }
    m_grid->AutoSizeAll();
    m_tabs->setCurrentIndex(0);
    // Drawn by hand, since setCurrentIndex signals nothing when the first tab is already current.
    DrawGraph(0);
    m_tabs->setEnabled(true);

    if (!snapshots)
        Tell(this, "DB Execute Error !!(CStaisticsMoneyDlg::OnBnClickedSearch)");
    if (statistics.overflowed)
        Tell(this, "Some amounts do not fit 64 bits, and are not correct !!");
}

// Called with the index of the tab, which also picks the amount and the colour.
void CStaisticsMoneyDlg::DrawGraph(int currency)
{
    std::vector<std::int64_t> values;
    values.reserve(m_rows.size());
    for (const SStaisticsMoneyInfo& row : m_rows)
        values.push_back(row.amounts[currency].current);
    m_graph->Show(std::move(values), CURRENCIES[currency].colour);
}

void CStaisticsMoneyDlg::StartProgress()
{
    // A range of nothing would show as work without end.
    m_progress->setRange(0, std::max(static_cast<int>(m_rows.size()), 1));
    m_progress->reset();
}

void CStaisticsMoneyDlg::OnBnClickedSaveFile()
{
    const QString name = MoneyFileName(m_database, m_period, m_gap);
    if (!m_rowsAreWhole)
        Tell(this, "Save fail !! The last search did not load all its rows.");
    else if (WriteFile(name))
        Tell(this, "This Program Path is created successfully!\r\nFile Name : " + name);
    else
        Tell(this, "Save fail !! The file cannot be written.\r\nFile Name : " + name);
}

bool CStaisticsMoneyDlg::WriteFile(const QString& name)
{
    const CWaitCursor wait;
    // An earlier file of that name stays unless this one is whole.
    QSaveFile file(name);
    const auto write = [&file](const std::string& line) {
        // A short write counts as a failure, just as an error does.
        return file.write(line.data(), std::ssize(line)) == std::ssize(line);
    };
    if (!file.open(QIODevice::WriteOnly) || !write(MoneyFileHeader()))
        return false;

    StartProgress();
    for (std::size_t i = 0; i < m_rows.size(); ++i)
    {
        // Leaving without a commit discards what was written so far, and the earlier file remains.
        if (!write(MoneyFileLine(m_rows[i])))
            return false;
        m_progress->setValue(m_rows[i].count);
        // Pauses after rows 0, 1000, 2000 and so on: 2500 rows pause three times, 0.3 seconds
        // together.
        if (i % ROWS_BETWEEN_PAUSES == 0)
            PauseFor(100ms);
    }
    // Committing does not notice that the last bytes did not fit.
    return file.flush() && file.commit();
}
