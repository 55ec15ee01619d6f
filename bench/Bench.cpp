// Measures the client against the least that the same work can cost. Both sides of a figure take turns in one run,
// and the sandbox repeats its replies from memory, so that its own slowness hides no difference.

#include "accounts/items/SelectItemDlg.h"
#include "app/ToolTable.h"
#include "common/db/VornDBHelper.h"
#include "logs/money/MoneyGraph.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/ToolTest.h"

#include <QApplication>
#include <QProcess>
#include <QSettings>
#include <QTableWidget>
#include <QTcpServer>

#include <malloc.h>
#include <sql.h>
#include <sqlext.h>

namespace
{

/// Rounds after the one that warms up. Each gives one ratio for a figure, so that a pair shares the machine's mood.
constexpr int ROUNDS = 21;
// What the bare side of the search figures calls. MeasureSearch requires 100,000 rows of it, as
// many as it has just inserted.
constexpr const char* SEARCH = "{call dbo.vorn_log_select_integration ('')}";

using Work = std::function<void()>;
using Measurement = std::function<double()>;

// Throws rather than reports, so that a broken set-up ends the run in main's handler and no figure
// is printed for work that was not done.
void Check(bool holds, const char* what)
{
    if (!holds)
        throw std::runtime_error(what);
}

double Milliseconds(const Work& work)
{
    // The steady clock does not jump when the system's time is set.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// What each measurement gave in each round, in turns, after one round that warms them up.
std::vector<std::vector<double>> Rounds(const std::vector<Measurement>& measurements)
{
    // samples[i][r] is what measurement i gave in counted round r. RatioSpread relies on this:
    // equal positions in two lists come from the same round.
    std::vector<std::vector<double>> samples(measurements.size());
    // Runs ROUNDS + 1 times, since round 0 is measured but not kept: 22 passes leave 21 samples.
    for (int round = 0; round <= ROUNDS; ++round)
        for (std::size_t i = 0; i < measurements.size(); ++i)
        {
            const double value = measurements[i]();
            if (round > 0)
                samples[i].push_back(value);
        }
    return samples;
}

struct Spread
{
    double median;
    double lowest;
    double highest;
};

// Takes a copy, because it sorts. The list must not be empty. Of 21 values the median is the one
// at index 10, with ten on either side.
Spread SpreadOf(std::vector<double> values)
{
    std::ranges::sort(values);
    return {values[values.size() / 2], values.front(), values.back()};
}

/// Of the ratios of the rounds' pairs.
Spread RatioSpread(const std::vector<double>& numerators, const std::vector<double>& denominators)
{
    // Divides round by round and not median by median. If a slow round takes 60 against 20 and a
    // quick one 30 against 10, both give 3, and the slowness drops out.
    std::vector<double> ratios;
    for (std::size_t i = 0; i < numerators.size(); ++i)
        ratios.push_back(numerators[i] / denominators[i]);
    return SpreadOf(ratios);
}

// Returns once a paint event has reached the widget after this call; earlier ones do not count.
// Without a paint to come it waits for ever, so callers first do something that makes the widget
// repaint.
void WaitUntilPainted(QWidget& widget)
{
    struct Watcher : QObject
    {
        bool eventFilter(QObject* /*object*/, QEvent* event) override
        {
            painted = painted || event->type() == QEvent::Paint;
            // Lets the event go on to the widget, which thus paints within the same processEvents,
            // before the loop looks at the flag again.
            return false;
        }
        bool painted = false;
    } watcher;
    widget.installEventFilter(&watcher);
    while (!watcher.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Print(const char* name, double value)
{
    fmt::print("{} {:.2f}\n", name, value);
    // When the output goes to a pipe or a file, this keeps the figures already measured visible
    // while the next ones run.
    std::fflush(stdout);
}

/// The median, and after it the lowest and the highest.
void Print(const char* name, const Spread& spread)
{
    fmt::print("{} {:.2f} ({:.2f} to {:.2f})\n", name, spread.median, spread.lowest, spread.highest);
    std::fflush(stdout);
}

double HeapMiB()
{
    const struct mallinfo2 heap = mallinfo2();
    // uordblks leaves out the large blocks that malloc maps on their own; hblkhd counts those. A
    // big grid may use both.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

/// The driver and nothing else: columns bound in their own types, and a loop of SQLFetch.
class CBareConnection
{
public:
    using Cell = std::array<char, 304>;

    explicit CBareConnection(const Deployment& deployment)
    {
        std::string text = CODBCStatement::ConnectionString(deployment.odbc, deployment.serverGroups[0].database);
        SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &m_environment);
        // The version must be set before a connection handle is allocated from the environment.
        SQLSetEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &m_connection);
        SQLDriverConnect(m_connection, nullptr, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS, nullptr, 0, nullptr,
                         SQL_DRIVER_NOPROMPT);
        // This one check also covers the steps above, since no statement can be allocated on a
        // connection that is not open.
        Check(SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement)), "Cannot connect");
    }

    // Goes from the inside out: a connection must be disconnected before its handle is freed, and
    // the environment can go only after its connections.
    ~CBareConnection()
    {
        SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
        SQLDisconnect(m_connection);
        SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
        SQLFreeHandle(SQL_HANDLE_ENV, m_environment);
    }

    /// Gives the number of rows. SQL_C_CHAR has the driver turn every column into text.
    int Fetch(std::string call, SQLSMALLINT cType = SQL_C_DEFAULT,
              const std::function<void(std::span<const Cell>)>& onRow = {})
    {
        Check(SQL_SUCCEEDED(SQLExecDirect(m_statement, reinterpret_cast<SQLCHAR*>(call.data()), SQL_NTS)),
              "The call failed");
        SQLSMALLINT count = 0;
        SQLNumResultCols(m_statement, &count);
        std::vector<Cell> cells(count);
        std::vector<SQLLEN> lengths(count);
        // ODBC counts result columns from 1, while cells counts from 0. The size given is that of
        // a whole Cell, 304 bytes, so longer text is cut off by the driver and the row still
        // counts.
        for (SQLUSMALLINT i = 0; i < count; ++i)
            SQLBindCol(m_statement, i + 1, cType, cells[i].data(), sizeof(Cell), &lengths[i]);
        int rows = 0;
        for (; SQL_SUCCEEDED(SQLFetch(m_statement)); ++rows)
            if (onRow)
                onRow(cells);
        // Closing the cursor lets the next Fetch execute on the same statement. Unbinding makes
        // the driver forget the addresses of cells and lengths, which end with this function.
        SQLFreeStmt(m_statement, SQL_CLOSE);
        SQLFreeStmt(m_statement, SQL_UNBIND);
        return rows;
    }

private:
    SQLHENV m_environment = nullptr;
    SQLHDBC m_connection = nullptr;
    SQLHSTMT m_statement = nullptr;
};

// Uses the test fixture for its sandbox and client, but main calls TestBody itself, without a test
// runner.
class CBench : public ToolTest
{
public:
    /// Measures the named groups of figures, or all of them if none is named: to profile one alone.
    explicit CBench(QStringList groups) : m_groups(std::move(groups)) {}

    void TestBody() override
    {
        m_sandbox.GetJournal().RememberReplies();
        const std::vector<std::pair<QString, Work>> groups = {{"search", [this] { MeasureSearch(); }},
                                                              {"open", [this] { MeasureOpening(); }},
                                                              {"start", [this] { MeasureStart(); }},
                                                              {"packets", MeasurePackets},
                                                              {"graph", MeasureGraph}};
        // Groups run in the order of the list above, whatever the order of the arguments. A name
        // that is not in the list selects nothing.
        for (const auto& [name, measure] : groups)
            if (m_groups.isEmpty() || m_groups.contains(name))
                measure();
    }

private:
    static std::string Counting(int count)
    {
        // Begins a statement that can select from up, whose n runs from 1 to count. With a count
        // of 3, the rows 1 and 2 each add the next one and 3 adds none, because 3 < 3 is false.
        // The text ends in a space, so the rest can follow directly.
        return Format("WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up WHERE n < %d) ", count);
    }

    void MeasureSearch();
    void MeasureOpening();
    void MeasureStart();
    static void MeasurePackets();
    static void MeasureGraph();

    const QStringList m_groups;
};

// Times the log window's search against a bare fetch and a filled QTableWidget, then the grid's
// sort against std::sort. All of them work on the same 100,000 rows.
void CBench::MeasureSearch()
{
    // The old rows go first, so that the counts checked below are exact. Every tenth row gets a 4
    // in its third column, which makes 10,000 of the 100,000 match the source filter.
    Sql("DELETE FROM vorn_log_integration; " + Counting(100'000) +
        "INSERT INTO vorn_log_integration SELECT 100000 + n, 'player' || rnd(1, 9999999), iif(n % 10 = 0, 4, 3), "
        "700000 + n, "
        "'Old' || rnd(1, 9999999), 1, 900000 + n, 'New' || rnd(1, 9999999), ago(n), 128 FROM up");
    const Ui logs = Open("logManagementButton");
    logs.Choose("logTabs", "ServerIntegration Log");
    logs.Check("periodCheck", false);
    logs.Check("sourceDbCheck");
    logs.Type("sourceDb", "4");
    CGridCtrl& grid = logs.Grid("logGrid");
    CBareConnection bare(m_settings.deployment);

    const auto search = [&](int rows) {
        // The filter is on only for the small search; the large one takes every row.
        logs.Check("sourceDbCheck", rows == 10'000);
        // Leaves only the heading row. This and the repaint it causes happen before the clock
        // starts, so that the search neither pays for dropping the previous rows nor takes that
        // paint for its own.
        grid.SetRowCount(1);
        QCoreApplication::processEvents();
        const double time = Milliseconds([&] {
            logs.Click("searchButton");
            WaitUntilPainted(*grid.viewport());
        });
        // The heading counts as a row, so 10,000 results make 10,001.
        Check(grid.GetRowCount() == rows + 1, "The search found other rows");
        return time;
    };
    // The table is built, shown and painted before the clock starts. What is timed is the fetch as
    // text, the creation of a million items and the paint that shows them.
    const auto fillTableWidget = [&] {
        QTableWidget table(100'000, 10);
        table.resize(grid.size());
        table.show();
        WaitUntilPainted(table);
        return Milliseconds([&] {
            int row = 0;
            bare.Fetch(SEARCH, SQL_C_CHAR, [&](std::span<const CBareConnection::Cell> cells) {
                for (int column = 0; column < 10; ++column)
                    table.setItem(row, column, new QTableWidgetItem(QString::fromLatin1(cells[column].data())));
                ++row;
            });
            WaitUntilPainted(*table.viewport());
        });
    };
    const auto addedMemory = [&] {
        grid.SetRowCount(1);
        // Read while the grid is empty, so the difference is what holding 100,000 rows adds and
        // not what they replace.
        const double before = HeapMiB();
        search(100'000);
        return HeapMiB() - before;
    };
    const auto fetch = [&] {
        return Milliseconds([&] { Check(bare.Fetch(SEARCH) == 100'000, "The fetch found other rows"); });
    };
    // The positions in this list are the indices used below: 0 the large search, 1 the bare fetch,
    // 2 the small search, 3 the table widget, 4 the memory.
    const auto times =
        Rounds({[&] { return search(100'000); }, fetch, [&] { return search(10'000); }, fillTableWidget, addedMemory});
    Print("search_ms", SpreadOf(times[0]));
    Print("search_bare_fetch_ms", SpreadOf(times[1]));
    Print("search_vs_bare_fetch", RatioSpread(times[0], times[1]));
    Print("search_vs_table_widget", RatioSpread(times[0], times[3]));
    Print("search_added_mib", SpreadOf(times[4]));
    // Ten times the rows: a ratio of 10 means that the time grows in step with them, and more
    // means that it grows faster.
    Print("search_growth_10x", RatioSpread(times[0], times[2]));

    constexpr int NAME_COLUMN = 2;
    // Puts the rows in another column's order before each timing. Without it, the grid would
    // already be sorted by name from the second round on.
    const auto shuffle = [&] { grid.SortTextItems(5, true); };
    const auto sorts = Rounds({[&] {
                                   shuffle();
                                   return Milliseconds([&] { grid.SortItems(NAME_COLUMN, true); });
                               },
                               [&] {
                                   shuffle();
                                   // Copied from the freshly shuffled grid, outside the timing, so
                                   // that std::sort gets the same names in the same order. Row 0
                                   // is the heading.
                                   std::vector<std::string> names;
                                   for (int row = 1; row < grid.GetRowCount(); ++row)
                                       names.push_back(grid.GetItemText(row, NAME_COLUMN));
                                   return Milliseconds([&] { std::sort(names.begin(), names.end()); });
                               }});
    Print("sort_vs_std_sort", RatioSpread(sorts[0], sorts[1]));
    StopClient();
}

// Times the opening of the user window with many items to load, against the bare calls and the
// bare window, and then the pauses in the item picker.
void CBench::MeasureOpening()
{
    Sql(Counting(20'000) +
        "INSERT INTO ti_Item (ItemNum, Kind, ItemName, Description) "
        "SELECT 8000000 + n, n % 30, 'Stored item ' || n, 'What the database says of item ' || n FROM up");
    // Adds to the file rather than replacing it. Its new lines have the numbers 8,000,001 to
    // 8,020,000, the same as the rows just inserted, so each of these items has a text in both
    // places.
    std::string lines = ReadFile("localization/ti_Item.cfg");
    for (int n = 1; n <= 20'000; ++n)
        lines += Format("1\t%d\tLocal item %d\tWhat the file says of item %d\r\n", 8'000'000 + n, n, n);
    WriteFile("localization/ti_Item.cfg", lines);
    QSettings().setValue("Configuration/LanguageType", 1);
    m_sandbox.GetJournal().RememberReplies(); // Anew, since the items have changed.
    LogIn();

    const auto open = [&] {
        const double time = Milliseconds([&] {
            MainWindow().OpenTool(Tool::UserManagement);
            WaitUntilPainted(*MainWindow().GetToolWindow(Tool::UserManagement));
        });
        LogIn(); // Closes the window, so that the next opening does not pay for that.
        return time;
    };
    CBareConnection bare(m_settings.deployment);
    const auto fetch = [&] {
        for (const char* number : {"0056", "0059", "0057"})
            bare.Fetch(Format("{call dbo.vorn_PROCEDURE_080827_%s}", number));
    };
    // The window itself, built and shown without its initialisation: no sockets, no database, no items.
    const auto plainWindow = [&] {
        // Takes the builder straight from the table in place of OpenTool. The bare fetch is part
        // of the time, so the ratio shows what opening costs beyond the calls and the widgets.
        std::unique_ptr<CToolWindow> window;
        const double time = Milliseconds([&] {
            window.reset(GetToolTable().at(Tool::UserManagement)(MainWindow(), &MainWindow()));
            fetch();
            window->show();
            WaitUntilPainted(*window);
        });
        window.reset();
        // Carries out what the window left to deleteLater now, outside the timing, so that no
        // later round pays for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return time;
    };
    const auto times = Rounds({open, [&] { return Milliseconds(fetch); }, plainWindow});
    Print("open_ms", SpreadOf(times[0]));
    Print("open_plain_window_ms", SpreadOf(times[2]));
    Print("open_vs_bare_fetch", RatioSpread(times[0], times[1]));
    Print("open_vs_plain_window", RatioSpread(times[0], times[2]));

    CODBCStatement db;
    Connect(db);
    ItemMap items;
    ItemNameMap itemsByName;
    Check(bool(CVornDBHelper::LoadItemInfo(db, items, MainWindow().GetLocalization(), &itemsByName)), "No items");
    CSelectItemDlg picker(itemsByName, true, nullptr);
    picker.show();
    auto& list = Ui(&picker).Find<QComboBox>("itemList");
    // Also handles the events that the work leaves behind, so the figure includes the repaint that
    // a user would wait for.
    const auto inPicker = [](const Work& work) {
        return Milliseconds([&] {
            work();
            QCoreApplication::processEvents();
        });
    };
    const auto pauses = Rounds({[&] {
                                    // The other measurement leaves an "L" in the field, so it is
                                    // cleared before the clock starts and the list opens from the
                                    // same state in every round.
                                    list.clearEditText();
                                    return inPicker([&] { list.showPopup(); });
                                },
                                [&] { return inPicker([&] { Ui(&picker).Type("itemList", "L"); }); }});
    Print("picker_drop_down_ms", SpreadOf(pauses[0]));
    Print("picker_key_ms", SpreadOf(pauses[1]));
    StopClient();
    // The setting is stored, so it would otherwise outlast this group and affect what runs later.
    QSettings().remove("Configuration/LanguageType");
}

// Times whole processes, from their start to their end just after the first paint: the client, the
// same login window in plain Qt, and an empty dialog.
void CBench::MeasureStart()
{
    const auto start = [](const char* program, const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The preloaded library ends the program with success once a window has been painted. That
        // is why an exit code of 0 below means that a window appeared.
        environment.insert("LD_PRELOAD", VORN_EXIT_WHEN_PAINTED);
        // On Linux QSettings looks here, so the programs do not read the configuration of whoever
        // runs the bench.
        environment.insert("XDG_CONFIG_HOME", QDir::currentPath() + "/empty");
        process.setProcessEnvironment(environment);
        return Milliseconds([&] {
            process.start(program, arguments);
            Check(process.waitForFinished() && process.exitCode() == 0, "The program did not start");
        });
    };
    // Passed as arguments, so that the plain window's list has the same entries as the client's.
    QStringList groups;
    for (const SERVER_GROUP_INFO& group : m_settings.deployment.serverGroups)
        groups.append(ToQString(group.name));
    const auto times =
        Rounds({[&] {
                    return start(VORN_CLIENT, {"--deployment", m_sandbox.DeploymentPath()});
                },
                [&] { return start(VORN_PLAIN_LOGIN, groups); }, [&] { return start(VORN_EMPTY_WINDOW, {}); }});
    Print("startup_ms", SpreadOf(times[0]));
    Print("startup_plain_login_ms", SpreadOf(times[1]));
    Print("startup_vs_empty_window", RatioSpread(times[0], times[2]));
    Print("startup_vs_plain_login", RatioSpread(times[0], times[1]));
}

// Counts the heap allocations for sending one packet and putting it together again at the other
// end, over a real local connection.
void CBench::MeasurePackets()
{
    constexpr int PACKETS = 1000;
    const PacketCipher cipher;
    QTcpServer server;
    CWinSocket socket(cipher, true);
    // The order matters: the port is known only once the server listens, and the wait makes sense
    // only after Connect has begun.
    Check(server.listen(QHostAddress::LocalHost) && socket.Connect("127.0.0.1", server.serverPort()) &&
              WaitFor([&] { return socket.IsConnected() && server.hasPendingConnections(); }),
          "Cannot connect");
    // The loop below reads from the descriptor itself, so that the reading and buffering of
    // QTcpSocket stay out of the count.
    const auto peer = static_cast<platform::Socket>(server.nextPendingConnection()->socketDescriptor());

    const std::array<std::uint8_t, 466> payload{1};
    std::array<std::uint8_t, SIZE_MAX_PACKET> buffer{};
    CRecvPacket packet(cipher);
    // Taken after the connection, the buffer and the packet exist, so only the loop is counted.
    // 500 allocations over 1000 packets would print as 0.50.
    const std::size_t before = AllocationCount();
    // One packet object serves all rounds, and Reset readies it for the next.
    for (int i = 0; i < PACKETS; ++i, packet.Reset())
    {
        Check(socket.Write(payload), "Cannot send");
        while (!packet.IsComplete())
        {
            // TCP may bring a packet in pieces, so each run covers just the bytes that came, and
            // the loop goes on until the packet is complete.
            ByteSpan run(buffer.data(), platform::Receive(peer, buffer).bytes);
            packet.AddData(run);
        }
    }
    Print("packet_allocations", static_cast<double>(AllocationCount() - before) / PACKETS);
}

void CBench::MeasureGraph()
{
    std::vector<std::int64_t> values(100'000);
    std::ranges::generate(values, std::rand);
    CMoneyGraph graph;
    graph.show();
    // Gets the window's first showing out of the way before anything is timed.
    QCoreApplication::processEvents();
    Print("graph_ms", SpreadOf(Rounds({[&] {
              return Milliseconds([&] {
                  graph.Show(values, Qt::red);
                  // Paints at once, where update would only queue a paint that falls outside the
                  // timing.
                  graph.repaint();
              });
          }})[0]));
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which chooses its platform when it is built. The programs
    // that MeasureStart launches inherit it with the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    try
    {
        CBench(QApplication::arguments().mid(1)).TestBody();
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "vorn-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
