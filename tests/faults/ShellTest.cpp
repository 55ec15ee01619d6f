/*
 * Sweeps the main window's own panel and three tools opened from it: automatic notices, petitions
 * and server management. Each CSweep pairs a function that opens with one that works the window,
 * and registers its tests as it is constructed.
 */
#include "tests/faults/Sweep.h"

namespace
{

Ui ShowPanel(CRun& run)
{
    run.OpenTool("encryptionButton"); // It needs no right, and this logs the operator in.
    return &run.MainWindow();
}

void ResetInfinity(CRun& run, Ui panel)
{
    // The answers are planned first, because the boxes come up during the click.
    run.Answer({true, true});
    panel.Click("infinityResetButton");
}

void EditAutoNotices(CRun& /*run*/, Ui notices)
{
    notices.Click("insertButton");
    notices.Click("updateButton");
    notices.Click("reloadButton");
}

void SwitchPetitions(CRun& /*run*/, Ui petitions)
{
    petitions.Click("onButton");
}

void CommandServers(CRun& run, Ui servers)
{
    // Two logins must have arrived before a command goes out to the servers.
    run.Wait([&] { return run.m_sandbox.GetJournal().Messages(T_IA_ADMIN_CONNECT).size() == 2; });
    servers.Type("noticeCombo", "Hello");
    servers.Click("sendButton");
    for (const char* command : {"Change lock change character for new account", "Reload Influence Rate"})
    {
        run.ChooseFromNextMenu(command);
        servers.RightClickCell("serverGrid", 1);
    }
}

const CSweep INFINITY_RESET("InfinityReset", {ShowPanel, ResetInfinity});
const CSweep AUTO_NOTICES("AutoNotices", {Pressing("autoNoticesButton"), EditAutoNotices});
const CSweep PETITIONS("Petitions", {Pressing("petitionSystemButton"), SwitchPetitions});
const CSweep SERVERS("Servers", {Pressing("serverManagementButton"), CommandServers});

} // namespace
