#pragma once

#include "common/db/ODBCStatement.h"
#include "shell/context/AdminSockets.h"
#include "shell/context/ToolContext.h"
#include "shell/widgets/DialogBase.h"

/// A modeless window that the tool panel opens. Closing only hides it: it lives, with its connections, until the tool
/// is opened again or the program ends.
class CToolWindow : public CDialogBase
{
public:
    CToolWindow(const UiText& caption, IToolContext& context, QWidget* owner);

    /// Called every minute. A window that has server connections of its own keeps them alive.
    virtual void SendKeepAlive() {}

protected:
    IToolContext& Context() const { return m_context; }

    /// Connects to the selected server group's game database, and tells nobody of a failure.
    [[nodiscard]] bool ConnectGameDatabase(CODBCStatement& db) const;
    // Two ways in which windows report that failure. Both give false, for `return Connect(...) || Tell...()`.
    bool TellCannotConnect();
    bool TellDatabaseNotConnected();

    /// Starts a PreServer connection of the window's own, which logs in as the operator once it is up.
    /// Reports, and gives none, if the attempt cannot start.
    SocketPtr<CDVAdminPreWinSocket> ConnectPreServer(std::string name, std::function<void(const Message&)> onMessage);

    /// Pause, scaled by the settings.
    void PauseFor(std::chrono::milliseconds duration) const;

private:
    IToolContext& m_context;
};

/// Connects to the selected server group's game database, or says which database it could not reach.
[[nodiscard]] bool ConnectDBServer(QWidget* owner, const IToolContext& context, CODBCStatement& db);

/// What ConnectPreServer does, for any owner; the login window uses it too.
SocketPtr<CDVAdminPreWinSocket> StartPreServerLogin(CDialogBase& owner, const IToolContext& context, std::string name,
                                                    std::function<void(const Message&)> onMessage);
