#pragma once

#include "shell/context/ToolWindow.h"
#include "shell/login/VornAdminToolButtonDlg.h"

#include <QTimer>

/// The login window: the program's main window, the owner of every tool, and the context that they work in.
/// The program ends when it does.
class CVornAdminToolDlg final : public CDialogBase, public IToolContext
{
public:
    CVornAdminToolDlg(Settings settings, CProfile& profile, ToolTable tools);
    ~CVornAdminToolDlg() override;

    const Settings& GetSettings() const override { return m_settings; }
    CProfile& GetProfile() override { return m_profile; }
    const CLocalization& GetLocalization() const override { return m_Localization; }
    const SERVER_GROUP_INFO& GetServerGroupInfo() const override { return m_ServerGroupInfo; }
    const std::string& GetLoginID() const override { return m_strLoginID; }
    const std::string& GetPassword() const override { return m_strPassword; }
    std::uint16_t GetAccountType() const override { return m_usAccountType; }
    bool IsPreServerConnected() const override;
    bool SendToPreServer(ByteSpan message) override;

    bool IsLoggedIn() const { return m_disconnect->isEnabled(); }

    /// Shows the tool's window: a fresh one, except for the tools that keep a single instance.
    void OpenTool(Tool tool);
    /// None if it was never opened, or refused to.
    CToolWindow* GetToolWindow(Tool tool) const;

    /// Drops the connection, tells the operator, and ends the program.
    void EndWithMessage(const UiText& text);

private:
    bool OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    void OnBnClickedConnect();
    void OnBnClickedDisconnect();
    void OnBnClickedSecretBtn();
    void OnPreServerSocketNotify(const Message& message);
    void OnTimer();

    void EnableManagementControls(bool on);
    void EnableControlsByAccountType(std::uint16_t accountType);
    void CloseTool(Tool tool);

    const Settings m_settings;
    CProfile& m_profile;
    const ToolTable m_toolTable;
    CLocalization m_Localization;

    std::string m_strLoginID;
    std::string m_strPassword;
    SERVER_GROUP_INFO m_ServerGroupInfo;
    std::uint16_t m_usAccountType = 0;
    SocketPtr<CDVAdminPreWinSocket> m_pPreServerSocket;
    QTimer m_keepAlive;
    std::map<Tool, CToolWindow*> m_toolWindows;

    CTextField* m_loginId = new CTextField("loginIdEdit");
    CTextField* m_password = new CTextField("passwordEdit", CTextField::Password);
    CChoiceField* m_server = new CChoiceField("serverCombo");
    QPushButton* m_connect = AsDefault(Button("connectButton", "Connect", [this] { OnBnClickedConnect(); }));
    QPushButton* m_disconnect = Button("disconnectButton", "Disconnect", [this] { OnBnClickedDisconnect(); });
    QPushButton* m_secret = Button("secretButton", "Secret BTN", [this] { OnBnClickedSecretBtn(); });
    CVornAdminToolButtonDlg* m_pButtonDlg = new CVornAdminToolButtonDlg(*this);
    CGroupBox* m_management = new CGroupBox("Management Tool");
};
