#pragma once

#include "shell/login/Tools.h"

#include <QScrollArea>

#include <vector>

class CVornAdminToolDlg;
class QPushButton;

/// The tool panel: one button for each tool.
class CVornAdminToolButtonDlg : public QScrollArea
{
public:
    /// Who may press a button.
    enum class Access
    {
        Anybody,
        LoggedIn,
        MoreThanMonitor,
    };

    explicit CVornAdminToolButtonDlg(CVornAdminToolDlg& login);

    /// Enables the buttons up to that level, and disables the others.
    void Allow(Access level);

    QSize sizeHint() const override;
    /// One message of the mouse wheel, over the panel or elsewhere in the login window.
    void OnMouseWheel(QWheelEvent* event);

private:
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnScrollAction(int action);

    QPushButton* Add(QPushButton* button, Access access);
    bool CheckPassword();
    void OnBnClickedInfinityReset();
    static void OnBnClickedScreenshotViewer();

    CVornAdminToolDlg& m_login;
    std::vector<std::pair<QPushButton*, Access>> m_buttons;
};
