/*
 * Starts the process in order: sockets, packet pool, stored profile, then the login window, giving
 * up if the pool or the window fails.
 */
#include "app/VornAdminToolApp.h"

#include "app/ToolTable.h"

bool CVornAdminToolApp::InitInstance(Settings settings)
{
    InitWinsock();
    if (!InitPacketPool())
        return false;
    QCoreApplication::setOrganizationName("Quorrin");
    m_profile.ReadProfileSettings();

    m_mainWindow = std::make_unique<CVornAdminToolDlg>(std::move(settings), m_profile, GetToolTable());
    if (!m_mainWindow->Create())
        return false;
    m_mainWindow->show();
    return true;
}
