#include "app/ToolTable.h"

#include "accounts/user/DVUserAdminDlg.h"

namespace
{

template <class Window>
CToolWindow* Make(IToolContext& context, QWidget* owner)
{
    return new Window(context, owner);
}

} // namespace

ToolTable GetToolTable()
{
    return {
        // Accounts
        {Tool::UserManagement, Make<CDVUserAdminDlg>},

        // Logs

        // Events and shops

        // The nation war

        // Server operations
    };
}
