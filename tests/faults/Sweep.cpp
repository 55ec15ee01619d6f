/*
 * Plays scenarios over and over, with one thing going wrong each time, and compares the outcome
 * with a clean run. Constructing a CSweep registers its eight tests; each of them goes through
 * Play, which builds a fresh CRun, arms the fault, runs open and work, and boils the run down to a
 * Record. During the run CRun counts boxes and dialogs, fires the interruption at the chosen one,
 * and keeps the texts told after the fault. The fault sweeps address a call by its place in the
 * clean run, so a scenario must make the same calls each time.
 */
#include "tests/faults/Sweep.h"

#include "app/ToolTable.h"
#include "tests/faults/FailureTexts.h"
#include "tests/faults/Rights.h"

#include <QRegularExpression>
#include <QTest>

using Call = sandbox::Journal::Call;
using RowCounts = std::map<std::string, int>;

namespace
{

/// A loop's later rounds fail as its second does.
constexpr int MAX_SWEPT_CALLS_IN_A_ROW = 2;

std::vector<const CSweep*>& Sweeps()
{
    // A static inside the function exists from the first call on. CSweep objects are globals of
    // several source files, whose order of construction is not fixed, so a global vector could be
    // used before it was built.
    static std::vector<const CSweep*> sweeps;
    return sweeps;
}

void AddTest(const char* suite, const char* name, const std::function<void()>& body)
{
    struct Test : testing::Test
    {
        explicit Test(std::function<void()> work) : run(std::move(work)) {}
        void TestBody() override { run(); }
        std::function<void()> run;
    };
    // GoogleTest deletes the object that the factory returns. The return type is spelled out
    // because it stands for the fixture, which must be the same throughout a suite.
    testing::RegisterTest(suite, name, nullptr, nullptr, __FILE__, __LINE__,
                          [body]() -> testing::Test* { return new Test(body); });
}

// Goes by the tokens of the procedure's statements in the catalog, not by its name. A procedure
// that the catalog lacks makes at() throw.
bool IsWrite(const Call& call)
{
    for (const sandbox::Tokens& statement :
         sandbox::Catalog::BuiltIn().procedures.at(ToLowerCase(call.procedure)).statements)
        for (const sandbox::Token& token : statement)
            if (sandbox::Is(token, "INTO") || sandbox::Is(token, "UPDATE") || sandbox::Is(token, "DELETE"))
                return true;
    return false;
}

bool ChangesNothing(std::uint16_t type)
{
    const std::string_view name = GetProtocolTypeString(type);
    return name.find("_CONNECT") != std::string_view::npos || name.find("_GET_") != std::string_view::npos;
}

/// The fixture's dates are counted back from the moment at which it was made.
std::string WithoutTimes(const Call& call)
{
    static const QRegularExpression TIME(R"(20\d\d-?\d\d-?\d\d \d\d:\d\d(:\d\d)?)");
    return QString::fromStdString(call.Text()).replace(TIME, "<time>").toStdString();
}

// A text with both a success word and "failed" is a report of failure, so "Update complete, 1
// failed" claims nothing.
bool ClaimsSuccess(const std::string& text)
{
    static const QRegularExpression SUCCESS("succe|complete|applied", QRegularExpression::CaseInsensitiveOption);
    return SUCCESS.match(QString::fromStdString(text)).hasMatch() && text.find("failed") == std::string::npos;
}

/// Whether a told text is the one of the table: the same, but that a directive of a format stands for any value.
bool IsTheText(const std::string& told, const std::string& expected)
{
    static const QRegularExpression DIRECTIVE(R"(%[-+ #0]*\d*(\.\d+)?(I64|ll|l|h)?[sdiucxXf])");
    const QString text = QString::fromStdString(expected);
    QString pattern;
    qsizetype done = 0;
    // For "Error %d in %s" the pattern becomes "Error .* in .*". What lies between the directives
    // is escaped, so that dots and brackets in a text stand for themselves.
    for (const QRegularExpressionMatch& directive : DIRECTIVE.globalMatch(text))
    {
        pattern += QRegularExpression::escape(text.mid(done, directive.capturedStart() - done)) + ".*";
        done = directive.capturedEnd();
    }
    pattern += QRegularExpression::escape(text.mid(done));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption)
        .match(QString::fromStdString(told))
        .hasMatch();
}

/// The text that must follow the failure of a write, the nth call of its procedure in the scenario.
std::optional<std::string> FailureText(const std::string& sweep, const std::string& procedure, std::size_t nth)
{
    const auto scenario = FAILURE_TEXTS.find(sweep);
    if (scenario == FAILURE_TEXTS.end())
        return {};
    const auto texts = scenario->second.find(procedure);
    if (texts == scenario->second.end() || texts->second.empty())
        return {};
    // nth counts from 0, and the last text serves for all later calls: with two texts, calls 0, 1
    // and 5 get the first, the second and the second.
    return texts->second[std::min(nth, texts->second.size() - 1)];
}

RowCounts CountRows(CRun& run)
{
    RowCounts counts;
    for (const Database database : {Database::Game1, Database::RankingLive, Database::RankingTest})
        for (const Texts& table :
             run.Sql("SELECT schema || '.' || name FROM pragma_table_list WHERE type = 'table'", database))
            counts[Format("%s of %d", table[0], database)] =
                std::stoi(run.Sql("SELECT count(*) FROM " + table[0], database)[0][0]);
    return counts;
}

void ClosePreServer(CRun& run)
{
    // The close ends the program, as a reset does when a message of ours is still unread.
    run.m_sandbox.CloseConnections("pre");
    EXPECT_TRUE(WaitFor([&] { return !run.MainWindow().IsPreServerConnected(); }));
    QCoreApplication::processEvents();
}

void SendUnknownMessage(CRun& run)
{
    run.m_sandbox.SendPayload("pre", Hex("03 B0"));
    EXPECT_TRUE(WaitFor([&] { return !run.MainWindow().isVisible(); }));
}

void OpenToolsAgain(CRun& run)
{
    for (const auto& [tool, make] : GetToolTable())
        if (run.MainWindow().GetToolWindow(tool))
            run.MainWindow().OpenTool(tool);
    QCoreApplication::processEvents();
}

void PressDisconnect(CRun& run)
{
    Ui(&run.MainWindow()).Click("disconnectButton");
    QCoreApplication::processEvents();
}

} // namespace

CRun::CRun(std::string operatorName) : m_operatorName(std::move(operatorName))
{
    // The first action seen after the fault closes the collection in m_toldAfterFault. Later texts
    // belong to later work and would be mistaken for the report of the failure.
    Ui::SetActionObserver([this] { m_actedSinceFault = m_actedSinceFault || HasFaultHit(); });
}

CRun::~CRun()
{
    // The observer belongs to Ui as a whole and holds this object's address, so it must go before
    // the object does.
    Ui::SetActionObserver({});
    Told();
    ForgetPlans();
}

Ui CRun::OpenTool(const QString& button)
{
    if (m_operatorName.empty())
    {
        StartClient().Click(button);
        for (QDialog* window : MainWindow().findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
            return window;
        return {};
    }
    // An enabled disconnectButton means that this run has logged in already, as when Play opens
    // the tool a second time.
    if (!StartClient().IsEnabled("disconnectButton"))
        LogIn(m_operatorName);
    // Counted before the window opens, as its login may arrive at once. With one login received so
    // far, the wait is for the second.
    const std::size_t logins = Received(T_PA_ADMIN_CONNECT).size();
    const Ui window = Open(button);
    if (window.IsOpen() && (button == "userManagementButton" || button == "serverManagementButton"))
        WaitForMessage(T_PA_ADMIN_CONNECT, logins + 1);
    return window;
}

void CRun::Wait(const std::function<bool()>& condition)
{
    const QDeadlineTimer patience(std::chrono::milliseconds(200));
    // Giving up early is allowed only where trouble was arranged and has had its chance: a fault
    // was hit, the operator is not admin, or the interruption has fired. A clean run gets the full
    // patience of WaitFor.
    const auto isInVain = [&] {
        return patience.hasExpired() &&
               (HasFaultHit() || m_operatorName != "admin" || (m_trouble.interruption && m_stops >= m_trouble.atStop));
    };
    // WaitFor also returns true when the wait is in vain, so the condition is asked once more. The
    // exception ends the scenario and is caught in Play.
    if (!WaitFor([&] { return condition() || isInVain(); }) || !condition())
        throw std::runtime_error("The scenario waited in vain");
}

bool CRun::HasFaultHit()
{
    return std::ranges::any_of(m_sandbox.GetJournal().Calls(), [](const Call& call) { return !call.error.empty(); });
}

void CRun::OnTold(const std::string& text)
{
    if (HasFaultHit() && !m_actedSinceFault)
        m_toldAfterFault.push_back(text);
    OnStop();
}

void CRun::OnStop()
{
    // Counting starts at 1 and atStop is 0 without an interruption, so the null pointer is not
    // called. The count goes up before the call, so boxes that the interruption itself raises do
    // not fire it again.
    if (++m_stops == m_trouble.atStop)
        m_trouble.interruption(*this);
}

void CRun::OnScriptFailed(const std::exception& error)
{
    if (!m_mayGoWrong)
        ToolTest::OnScriptFailed(error);
}

std::function<Ui(CRun&)> Pressing(const char* button)
{
    // The pointer is kept, not the text, so pass a string literal.
    return [button](CRun& run) { return run.OpenTool(button); };
}

struct CSweep::Record
{
    std::vector<Call> calls;
    std::set<std::string> changes; ///< The procedures that wrote, and the commands that were sent.
    Texts toldAfterFault;
    RowCounts rowsBefore;
    RowCounts rowsAfter;
    int stops = 0;
};

CSweep::CSweep(const char* name, Scenario scenario) : m_name(name), m_scenario(std::move(scenario))
{
    // The list and the tests keep this object's address, so a CSweep must be a global that is
    // neither copied nor moved and lives until the tests are over.
    Sweeps().push_back(this);
    AddTest(name, "SurvivesEachCallFailing", [this] { SweepFaults(Fault::Fail); });
    AddTest(name, "SurvivesEachCallFailingHalfway", [this] { SweepFaults(Fault::FailAfterRows); });
    AddTest(name, "SurvivesEachCallDroppingTheConnection", [this] { SweepFaults(Fault::DropConnection); });
    AddTest(name, "SurvivesThePreServerClosing", [this] { SweepInterruptions(ClosePreServer); });
    AddTest(name, "SurvivesAnUnknownMessage", [this] { SweepInterruptions(SendUnknownMessage); });
    AddTest(name, "SurvivesBeingOpenedAgain", [this] { SweepInterruptions(OpenToolsAgain); });
    AddTest(name, "SurvivesDisconnect", [this] { SweepInterruptions(PressDisconnect); });
    AddTest(name, "DoesOnlyWhatTheOperatorMay", [this] { CheckRights(); });
}

CSweep::Record CSweep::Play(const std::string& operatorName, const Trouble& trouble) const
{
    const std::optional<Fault>& fault = trouble.fault;
    CRun run(operatorName);
    run.m_trouble = trouble;
    run.m_mayGoWrong = fault || trouble.interruption || operatorName != "admin";
    // The set-up rows go in before the first count, so rowsBefore includes them.
    run.Sql(m_scenario.setUpSql);
    Record record{.rowsBefore = CountRows(run)};
    sandbox::Journal& journal = run.m_sandbox.GetJournal();
    if (fault)
        journal.Inject(*fault);

    try
    {
        const Ui window = m_scenario.open(run);
        if (!window.IsOpen())
            throw std::runtime_error("The tool did not open");
        m_scenario.work(run, window);
    }
    catch (const std::exception& error)
    {
        run.OnScriptFailed(error);
    }
    EXPECT_FALSE(journal.ClearFaults()) << "The scenario does not make the same calls each time.";
    // Plans left over may refer to locals of scenario functions that have returned, and the
    // opening below must not run them.
    run.ForgetPlans();

    // Copied before the tool is opened again, so that its calls, texts and boxes stay out of the
    // Record.
    record.calls = journal.Calls();
    record.toldAfterFault = run.m_toldAfterFault;
    record.stops = run.m_stops;
    record.rowsAfter = CountRows(run);
    if (fault && run.MainWindow().isVisible())
    {
        EXPECT_TRUE(m_scenario.open(run).IsOpen()) << "The tool does not open again.";
    }

    // Once the sandbox has seen every connection close, it has seen all that was sent on them.
    run.StopClient();
    for (const char* server : {"pre", "im1", "im2"})
        EXPECT_TRUE(WaitFor([&] { return run.m_sandbox.ConnectionCount(server) == 0; }));

    for (const Call& call : record.calls)
        if (IsWrite(call))
            record.changes.insert(call.procedure);
    for (const sandbox::Journal::Message& message : journal.Messages())
        if (!ChangesNothing(message.type))
            record.changes.insert(GetProtocolTypeString(message.type));
    return record;
}

void CSweep::SweepFaults(Fault::Kind kind) const
{
    const Record clean = Play("admin");
    std::set<std::string> cleanCalls;
    for (const Call& call : clean.calls)
    {
        ASSERT_EQ(call.error, "") << call.Text();
        cleanCalls.insert(WithoutTimes(call));
    }
    if (const auto texts = FAILURE_TEXTS.find(m_name); texts != FAILURE_TEXTS.end())
    {
        for (const auto& [procedure, told] : texts->second)
            EXPECT_TRUE(std::ranges::any_of(
                clean.calls,
                [&procedure = procedure](const Call& call) { return call.procedure == procedure && IsWrite(call); }))
                << "FailureTexts.h names a write that the scenario does not make: " << procedure;
    }

    int inARow = 0;
    for (std::size_t index = 0; index < clean.calls.size() && !testing::Test::HasFailure(); ++index)
    {
        const Call& failed = clean.calls[index];
        // For the calls A, A, A, B this gives 1, 2, 3, 1, so the third A is passed over.
        inARow = index > 0 && clean.calls[index - 1].procedure == failed.procedure ? inARow + 1 : 1;
        // The number of earlier calls of the same procedure, which is its zero-based place among
        // the texts of FailureTexts.h.
        const auto nth = static_cast<std::size_t>(
            std::ranges::count_if(clean.calls.begin(), clean.calls.begin() + static_cast<std::ptrdiff_t>(index),
                                  [&](const Call& call) { return call.procedure == failed.procedure; }));
        // A procedure that gives no rows cannot fail halfway through them.
        const bool hasRows = !sandbox::Catalog::BuiltIn().procedures.at(ToLowerCase(failed.procedure)).results.empty();
        if (inARow > MAX_SWEPT_CALLS_IN_A_ROW || (kind == Fault::FailAfterRows && !hasRows))
            continue;

        SCOPED_TRACE(Format("with a fault in call %d, %s", index, failed.Text()));
        // Skipping index calls puts the fault on the call at index, provided that the run repeats
        // the clean one up to there.
        const Record faulty = Play("admin", {Fault{.kind = kind, .skipCalls = static_cast<int>(index)}});
        if (IsWrite(failed))
        {
            const std::optional<std::string> text = FailureText(m_name, failed.procedure, nth);
            if (!text)
                ADD_FAILURE() << "FailureTexts.h names no text for this write; the operator was told: "
                              << testing::PrintToString(faulty.toldAfterFault);
            else
                EXPECT_THAT(faulty.toldAfterFault,
                            Contains(testing::Truly([&](const std::string& told) { return IsTheText(told, *text); })))
                    << "The failed write was not reported with \"" << *text << '"';
            EXPECT_THAT(faulty.toldAfterFault, Not(Contains(testing::Truly(ClaimsSuccess))));
            continue;
        }
        for (const Call& call : faulty.calls)
        {
            // Times are taken out before the comparison, since the fixture's dates move with the
            // clock; varyingWrites are exempt by name.
            EXPECT_TRUE(!IsWrite(call) || m_scenario.varyingWrites.contains(call.procedure) ||
                        cleanCalls.contains(WithoutTimes(call)))
                << "After a failed load, other values were written: " << call.Text();
        }
        // If the clean run took a table from 5 rows to 3, then 3 or more pass and 2 fail; if it
        // went from 5 to 7, at least 5 must remain.
        for (const auto& [table, count] : faulty.rowsAfter)
            EXPECT_GE(count, std::min(clean.rowsBefore.at(table), clean.rowsAfter.at(table))) << table << " lost rows.";
    }
}

void CSweep::SweepInterruptions(void (*interruption)(CRun&)) const
{
    // The clean run gives the number of stops, and each further run is interrupted under one of
    // them, from the last down to the first.
    for (int stop = Play("admin").stops; stop > 0 && !testing::Test::HasFailure(); --stop)
    {
        SCOPED_TRACE(Format("under box or dialog %d", stop));
        Play("admin", {.interruption = interruption, .atStop = stop});
    }
}

void CSweep::CheckRights() const
{
    for (const auto& [name, role] : {std::pair("gm", Role::Gamemaster), {"monitor", Role::Monitor}, {"", Role::Nobody}})
    {
        for (const std::string& change : Play(name).changes)
        {
            const auto right = RIGHTS.find(change);
            // A Gamemaster who reaches a Monitor's change passes with 2 >= 1; an unlisted name
            // counts as 3 and fails all three operators.
            EXPECT_GE(role, right == RIGHTS.end() ? Role::Administrator : right->second)
                << '"' << name << "\" reached " << change;
        }
    }
}

std::set<std::string> CSweep::ProceduresReached()
{
    std::set<std::string> procedures;
    for (const Call& call : CallsMade())
        procedures.insert(call.procedure);
    return procedures;
}

std::vector<Call> CSweep::CallsMade()
{
    std::vector<Call> calls;
    // Plays each scenario anew, so it takes as long as they all do, and a failed expectation in
    // Play counts against the test that called.
    for (const CSweep* sweep : Sweeps())
        std::ranges::move(sweep->Play("admin").calls, std::back_inserter(calls));
    return calls;
}
