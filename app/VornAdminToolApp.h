#pragma once

#include "shell/login/VornAdminToolDlg.h"

#include <memory>

/// Prepares the process, and owns the login window.
class CVornAdminToolApp
{
public:
    /// False if the program cannot start. Otherwise the login window is showing.
    [[nodiscard]] bool InitInstance(Settings settings);

    CVornAdminToolDlg& GetMainWindow() const { return *m_mainWindow; }

private:
    CProfile m_profile;
    std::unique_ptr<CVornAdminToolDlg> m_mainWindow;
};
