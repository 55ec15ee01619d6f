#pragma once

#include "app/VornAdminToolApp.h"
#include "tests/support/Operator.h"
#include "tests/support/SandboxTest.h"

/// A test that works the whole client, against its own sandbox. m_settings may be changed until the client starts.
class ToolTest : public SandboxTest, public COperator
{
protected:
    using SandboxTest::SandboxTest;
    ~ToolTest() override;

    /// Starts the client if it is not running, and gives its login window.
    Ui StartClient();
    void StopClient();
    /// As "admin", "gm" or "monitor"; after Disconnect, if somebody is logged in.
    Ui LogIn(const std::string& name = "admin");
    /// Presses a button of the login window, as "admin" unless somebody is logged in, and gives the password if it
    /// is asked. Gives the tool's window, which is none if it did not open.
    Ui Open(const QString& button);

    CVornAdminToolDlg& MainWindow() const { return m_app->GetMainWindow(); }

private:
    std::unique_ptr<CVornAdminToolApp> m_app;
};
