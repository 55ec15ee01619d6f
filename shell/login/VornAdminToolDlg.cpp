#include "shell/login/VornAdminToolDlg.h"

#include <QKeyEvent>
#include <QScreen>

namespace
{

constexpr int WINDOW_WIDTH = 516;
constexpr int MIN_WINDOW_HEIGHT = 467;
constexpr int MAX_WINDOW_HEIGHT = 922;
constexpr int SCREEN_RESERVE = 100; ///< For the title bar and the desktop's own bars.

bool IsSingleInstance(Tool tool)
{
    return tool == Tool::PetitionSystem || tool == Tool::ExperienceViewer || tool == Tool::Encryption;
}

} // namespace

CVornAdminToolDlg::CVornAdminToolDlg(Settings settings, CProfile& profile, ToolTable tools)
    : CDialogBase("Server Admin Tool Nivara EP 4.6", nullptr), m_settings(std::move(settings)), m_profile(profile),
      m_toolTable(std::move(tools))
{
    m_management->setObjectName("managementGroup");
    Column{m_pButtonDlg}.ApplyTo(m_management);
    Column{
        Group("Game Server Connect",
              Column{
                  Form{{"Login ID:", m_loginId}, {"Password:", m_password}, {"Server:", m_server}},
                  Buttons{m_connect, m_disconnect},
              }),
        Share(1, m_management),
        Row{m_secret, Stretch{}, CancelButton("End")},
    }
        .ApplyTo(this);

    // As tall as the whole panel, where the screen allows; otherwise the panel scrolls.
    const int height = std::min(sizeHint().height(), screen()->availableSize().height() - SCREEN_RESERVE);
    setFixedSize(WINDOW_WIDTH, std::clamp(height, MIN_WINDOW_HEIGHT, MAX_WINDOW_HEIGHT));
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    connect(&m_keepAlive, &QTimer::timeout, this, [this] { OnTimer(); });
}

CVornAdminToolDlg::~CVornAdminToolDlg()
{
    // The tools go first, retired ones included, while the context that they use is still whole.
    for (QDialog* tool : findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        delete tool;
}

bool CVornAdminToolDlg::OnInitDialog()
{
    if (!m_settings.deployment.error.isEmpty())
        Tell(this, m_settings.deployment.error);
    if (!m_profile.Problem().isEmpty())
        Tell(this, m_profile.Problem());

    int& language = m_profile.m_nLanguageType;
    if (language < 0 || language > MAX_LANGUAGE_TYPE)
        language = 0;
    // After a failure the tables act as type 0, and so does the profile from the next Connect on.
    if (!m_Localization.LoadConfiguration(m_profile.m_strLocalizationDirectory, language))
    {
        const QString file = m_Localization.Failure();
        Tell(this, "Load Localization files fail !!\n\n Reset Localization files directory path." +
                       (file.isEmpty() ? "" : "\n\n" + file + "."));
        language = 0;
    }

    for (const SERVER_GROUP_INFO& group : m_settings.deployment.serverGroups)
    {
        m_server->Add(group.name, m_server->count());
        if (ToQString(group.name) == m_profile.m_strServerName)
            m_server->setCurrentIndex(m_server->count() - 1);
    }

    EnableManagementControls(false);
    QTimer::singleShot(std::chrono::milliseconds(100), this, [this] {
        if (!m_loginId->text().isEmpty() && !m_loginId->isModified())
            FocusAndSelect(m_password);
    });
    m_keepAlive.start(m_settings.keepAliveInterval);
    return true;
}

void CVornAdminToolDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        CDialogBase::keyPressEvent(event);
}

void CVornAdminToolDlg::wheelEvent(QWheelEvent* event)
{
    m_pButtonDlg->OnMouseWheel(event); // Wherever it is turned, the wheel scrolls the panel.
}

void CVornAdminToolDlg::EnableManagementControls(bool on)
{
    using enum CVornAdminToolButtonDlg::Access;
    // The caption greys with the tools; the buttons that need no login stay usable under it.
    m_management->SetCaptionEnabled(on);
    m_pButtonDlg->Allow(on ? MoreThanMonitor : Anybody);
    EnableAll({m_server, m_connect}, !on);
    m_disconnect->setEnabled(on);
    SetReadOnly(m_loginId, on);
    SetReadOnly(m_password, on);
}

void CVornAdminToolDlg::EnableControlsByAccountType(std::uint16_t accountType)
{
    EnableManagementControls(true);
    if (accountType == ACCOUNT_TYPE_MONITOR)
        m_pButtonDlg->Allow(CVornAdminToolButtonDlg::Access::LoggedIn);
    // Connect has just been disabled. Were the focus to move on to Disconnect, a second Enter would log out.
    m_loginId->setFocus();
}

void CVornAdminToolDlg::OnBnClickedConnect()
{
    std::string loginId;
    std::string password;
    if (!m_loginId->Read(loginId) || !m_password->Read(password))
        return;
    if (loginId.empty())
        return void(Refuse(m_loginId, "Enter log in name"));
    // Every log-in and every block carries the name; cut, it would be another operator's.
    if (!MessageName::Fit(loginId))
        return void(Refuse(m_loginId, NameTooLongText<20>("log in name", loginId)));
    if (password.empty())
        return void(Refuse(m_password, "Enter your password"));
    if (m_server->count() == 0)
        return Tell(this, "There is no server group in " + m_settings.deployment.path + " !!");

    // From here on the group and the name may be others than those for which the authority was given.
    m_usAccountType = 0;
    m_strLoginID = loginId;
    m_strPassword = password;
    m_ServerGroupInfo = m_settings.deployment.serverGroups.at(m_server->Value());
    m_profile.m_strServerName = m_server->currentText();

    if (m_pPreServerSocket)
    {
        m_pPreServerSocket.reset();
        return Tell(this, "Aready Connecting !!");
    }

    m_pPreServerSocket = StartPreServerLogin(*this, *this, "CVornAdminToolDlg's PreServer Socket",
                                             [this](const Message& message) { OnPreServerSocketNotify(message); });
    if (!m_pPreServerSocket)
        return EndDialog();
    connect(m_pPreServerSocket.get(), &CWinSocket::Closed, this,
            [this] { EndWithMessage("Socket closed by PreServer !!"); });
    if (!m_profile.WriteProfileSettings())
        Tell(this, "Can not save the profile settings !!");
}

void CVornAdminToolDlg::OnBnClickedDisconnect()
{
    // Tools stay open, and one may be asking a question now: what it does after the answer is no longer authorised.
    m_usAccountType = 0;
    m_pPreServerSocket.reset();
    CloseTool(Tool::UserManagement);
    EnableManagementControls(false);
}

void CVornAdminToolDlg::OnBnClickedSecretBtn()
{
    if (IsLoggedIn())
        OpenTool(Tool::ArenaCharacterSend);
    else
        Tell(this, "disconnected from PreServer !!");
}

void CVornAdminToolDlg::OnPreServerSocketNotify(const Message& message)
{
    if (TypeOf(message) == T_PA_ADMIN_CONNECT_OK)
    {
        const auto reply = DecodeMessage<MSG_PA_ADMIN_CONNECT_OK>(message);
        if (reply.AccountType == ACCOUNT_TYPE_NORMAL)
            return EndWithMessage("Fail PreServer1 certification!!");
        m_usAccountType = reply.AccountType;
        EnableControlsByAccountType(m_usAccountType);
        if (reply.ShowSecretButton != 0)
            m_secret->show();
    }
    else if (TypeOf(message) == T_ERROR)
    {
        const std::uint16_t code = DecodeMessage<MSG_ERROR>(message).ErrorCode;
        EndWithMessage(code == ERR_PROTOCOL_INVALID_PROTOCOL_TYPE
                           ? "ERROR: corresponding protocol does not exist."
                           : Format("ERROR: %s(%#04X)", GetErrorString(code), code));
    }
}

void CVornAdminToolDlg::EndWithMessage(const UiText& text)
{
    m_pPreServerSocket.reset(); // Or its close would bring a second box under this one.
    Tell(this, text);
    EndDialog();
}

void CVornAdminToolDlg::OnTimer()
{
    if (IsPreServerConnected())
        m_pPreServerSocket->WriteMessageType(T_PM_CONNECT_ALIVE);
    for (const auto& [tool, window] : m_toolWindows)
        window->SendKeepAlive();
}

bool CVornAdminToolDlg::IsPreServerConnected() const
{
    return m_pPreServerSocket && m_pPreServerSocket->IsConnected();
}

bool CVornAdminToolDlg::SendToPreServer(ByteSpan message)
{
    return IsPreServerConnected() && m_pPreServerSocket->Write(message);
}

CToolWindow* CVornAdminToolDlg::GetToolWindow(Tool tool) const
{
    const auto found = m_toolWindows.find(tool);
    return found == m_toolWindows.end() ? nullptr : found->second;
}

void CVornAdminToolDlg::OpenTool(Tool tool)
{
    if (!m_toolTable.contains(tool))
        return;
    if (!IsSingleInstance(tool))
        CloseTool(tool);

    CToolWindow* window = GetToolWindow(tool);
    if (!window)
    {
        window = m_toolWindows[tool] = m_toolTable.at(tool)(*this, this);
        const bool created = window->Create();
        if (GetToolWindow(tool) != window)
            return; // Closed or replaced under one of its own boxes.
        if (!created)
            return CloseTool(tool);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void CVornAdminToolDlg::CloseTool(Tool tool)
{
    if (const auto entry = m_toolWindows.extract(tool))
    {
        entry.mapped()->EndDialog();
        Retire(entry.mapped());
    }
}
