#pragma once

#include "tests/support/ToolTest.h"

/// A test in the user-management window. Of the fixture's accounts alice is offline, bob online and carl blocked.
class UserWindowTest : public ToolTest
{
protected:
    using ToolTest::ToolTest;

    /// Returns once the window's own PreServer connection has logged in.
    void OpenUserManagement(const std::string& operatorName = "admin")
    {
        LogIn(operatorName);
        const std::size_t logins = Received(T_PA_ADMIN_CONNECT).size();
        m_ui = Open("userManagementButton");
        WaitForMessage(T_PA_ADMIN_CONNECT, logins + 1);
    }

    /// Returns once the PreServer has told the account's state.
    void Search(const std::string& text, const std::string& kind = "Account Name")
    {
        m_ui.Choose("searchKind", kind);
        m_ui.Type("searchEdit", text);
        m_ui.Click("searchButton");
        ASSERT_TRUE(WaitFor([this] { return !m_ui.Text("stateEdit").empty(); }));
    }

    /// The value of a row of the character table.
    std::string CharacterValue(const std::string& label) const
    {
        return m_ui.Rows("userInfoGrid").at(m_ui.RowWith("userInfoGrid", 0, label) - 1).at(1);
    }

    Ui m_ui;
};
