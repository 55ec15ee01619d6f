#pragma once

#include "tests/support/ToolTest.h"

constexpr const char* RESTART = "If you want to update, you must restart FieldServer";
constexpr const char* DENIED = "You don't have permission for this action !!";
constexpr const char* UNLOADED = "The data could not be loaded. Nothing is saved !!";

/// A test of the war's windows, at noon on Wednesday, 5 June 2024, unless it sets m_now.
class WarWindowTest : public ToolTest
{
protected:
    WarWindowTest()
    {
        m_settings.now = [this] { return m_now; };
    }

    /// Works a window that user management opens.
    void FromUserManagement(const char* button, std::function<void(Ui)> script)
    {
        const Ui users = Open("userManagementButton");
        ForgetCalls();
        OnNextDialog(std::move(script));
        users.Click(button);
    }

    /// Works a window that the influence-war list opens.
    void FromWarList(const char* button, std::function<void(Ui)> script)
    {
        FromUserManagement("influenceWarListButton", [&](Ui list) {
            OnNextDialog(std::move(script));
            list.Click(button);
        });
    }

    GameDateTime m_now{2024, 6, 5, 12};
};
