#include "shell/context/ToolWindow.h"

CToolWindow::CToolWindow(const UiText& caption, IToolContext& context, QWidget* owner)
    : CDialogBase(caption, owner), m_context(context)
{
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
}

bool CToolWindow::ConnectGameDatabase(CODBCStatement& db) const
{
    return db.Init(m_context.GetSettings().deployment.odbc, m_context.GetServerGroupInfo().database);
}

bool CToolWindow::TellCannotConnect()
{
    Tell(this, "Cannot connect to the database.");
    return false;
}

bool CToolWindow::TellDatabaseNotConnected()
{
    const DatabaseAddress& address = m_context.GetServerGroupInfo().database;
    Tell(this, Format("Database %s(%s:%d)cannot be connected.", address.name, address.server, address.port));
    return false;
}

SocketPtr<CDVAdminPreWinSocket> CToolWindow::ConnectPreServer(std::string name,
                                                              std::function<void(const Message&)> onMessage)
{
    return StartPreServerLogin(*this, m_context, std::move(name), std::move(onMessage));
}

void CToolWindow::PauseFor(std::chrono::milliseconds duration) const
{
    Pause(std::chrono::duration_cast<std::chrono::milliseconds>(duration * m_context.GetSettings().pauseScale));
}

bool ConnectDBServer(QWidget* owner, const IToolContext& context, CODBCStatement& db)
{
    const DatabaseAddress& address = context.GetServerGroupInfo().database;
    if (db.Init(context.GetSettings().deployment.odbc, address))
        return true;
    Tell(owner, Format("Can not connect DBServer<%s(%s:%d)> !!", address.name, address.server, address.port));
    return false;
}

SocketPtr<CDVAdminPreWinSocket> StartPreServerLogin(CDialogBase& owner, const IToolContext& context, std::string name,
                                                    std::function<void(const Message&)> onMessage)
{
    const Settings& settings = context.GetSettings();
    auto socket = MakeSocket<CDVAdminPreWinSocket>(owner, std::move(name), settings.deployment.cipher);
    socket->SetMessageHandler(std::move(onMessage));
    QObject::connect(
        socket.get(), &CWinSocket::ConnectFinished, &owner,
        [&owner, &context, preServer = socket.get()](bool connected) {
            // The login window takes no name longer than the message carries.
            const std::optional<MessageName> loginId = MessageName::Fit(context.GetLoginID());
            if (!connected || !loginId || !preServer->Send(MSG_PA_ADMIN_CONNECT{*loginId, context.GetPassword()}))
                Tell(&owner, "Can not connect to the PreServer !!");
        });

    if (InitWinsock() && socket->Connect(context.GetServerGroupInfo().preServerAddress, settings.preServerPort))
        return socket;
    socket.reset();
    Tell(&owner, "Pre Server is not executed.");
    return nullptr;
}
