#pragma once

#include "tests/support/ToolTest.h"

#include <set>

// Each tool has scenarios: an operator's work in it from end to end, with no assertions. The sweep runs one cleanly to
// learn its database calls, and then again for each call with that call failing, failing after its first row, and
// dropping the connection. Each time:
//
//  - a write that failed is reported with its own text (FailureTexts.h), and no success text follows it;
//  - after a load that failed, nothing is written that the clean run did not write, and no table ends with fewer rows
//    than both before and after the clean run (so let a scenario add before it deletes);
//  - the tool opens again.
//
// It then interrupts the scenario under each of its boxes and dialogs in turn: the PreServer closes, or sends an
// unknown message; the tool is opened again; Disconnect is pressed. There the sanitizers have the word.
//
// It also runs each scenario for the operators with fewer rights, and holds what they achieve against Rights.h.
// In all these runs a scenario just ends where it cannot go on: at a disabled button, or a row that is not there.

class CRun;

/// What is to go wrong in a run, if anything.
struct Trouble
{
    std::optional<Fault> fault;
    void (*interruption)(CRun&) = nullptr;
    int atStop = 0; ///< Boxes and dialogs are counted from 1.
};

/// One run of a scenario, with a client and a sandbox of its own.
class CRun : public ToolTest
{
public:
    /// Nobody logs in if the name is empty.
    explicit CRun(std::string operatorName);
    ~CRun() override;

    using SandboxTest::m_sandbox;
    using SandboxTest::Sql;
    using ToolTest::MainWindow;

    /// Opens a tool as this run's operator, and waits for the tool's own PreServer login if it has one.
    Ui OpenTool(const QString& button);
    /// Use this in place of WaitFor: where something is meant to go wrong, it gives up soon.
    void Wait(const std::function<bool()>& condition);

private:
    friend class CSweep;

    void TestBody() override {}
    void OnTold(const std::string& text) override;
    void OnScriptFailed(const std::exception& error) override;
    void OnDialogOpened() override { OnStop(); }
    /// At each box and each dialog.
    void OnStop();
    bool HasFaultHit();

    std::string m_operatorName;
    Trouble m_trouble;
    int m_stops = 0;
    bool m_mayGoWrong = false;
    bool m_actedSinceFault = false;
    Texts m_toldAfterFault; ///< Up to the operator's next action.
};

struct Scenario
{
    std::function<Ui(CRun&)> open;
    std::function<void(CRun&, Ui)> work;
    /// Adds rows that the fixture lacks, before the tool opens.
    std::string setUpSql;
    /// Writes whose arguments differ from run to run by more than their times, such as random ones.
    std::set<std::string> varyingWrites;
};

/// An `open` that only presses the button.
std::function<Ui(CRun&)> Pressing(const char* button);

/// Makes the scenario's tests, in a suite of that name:
///
///     const CSweep CASH_SHOP("CashShop", {Pressing("cashShopButton"), [](CRun& run, Ui shop) { ... }});
class CSweep
{
public:
    CSweep(const char* name, Scenario scenario);

    /// Runs every scenario cleanly, and gives the procedures that they called.
    static std::set<std::string> ProceduresReached();
    /// The same, and gives their calls.
    static std::vector<sandbox::Journal::Call> CallsMade();

private:
    struct Record;

    Record Play(const std::string& operatorName, const Trouble& trouble = {}) const;
    void SweepFaults(Fault::Kind kind) const;
    void SweepInterruptions(void (*interruption)(CRun&)) const;
    void CheckRights() const;

    std::string m_name;
    Scenario m_scenario;
};
