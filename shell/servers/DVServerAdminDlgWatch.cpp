#include "shell/servers/DVServerAdminDlg.h"

namespace
{

constexpr int MAX_USERS_SHOWN_TO_OTHERS = 10;
constexpr std::uint64_t MIN_ALARM_MILLISECONDS = 60'000;
constexpr QColor GROUP_ROW_COLOUR(255, 255, 224);
constexpr QColor ALARM_COLOUR(200, 0, 0);

} // namespace

void CDVServerAdminDlg::OnPreServerMessage(const Message& message)
{
    switch (TypeOf(message))
    {
    case T_PA_ADMIN_CONNECT_OK:
        if (DecodeMessage<MSG_PA_ADMIN_CONNECT_OK>(message).AccountType == ACCOUNT_TYPE_NORMAL)
            return OnLoginRefused("Fail PreServer3 certification!!");
        m_preServer->WriteMessageType(T_PA_ADMIN_GET_SERVER_INFO);
        break;
    case T_PA_ADMIN_GET_SERVER_INFO_OK: OnServerInfo(DecodeEntries<MSG_PA_ADMIN_GET_SERVER_INFO_OK>(message)); break;
    case T_PA_ADMIN_CHANGE_SERVER_STATE: {
        const auto change = DecodeMessage<MSG_PA_ADMIN_CHANGE_SERVER_STATE>(message);
        OnServerStateChange(change.Server, change.State, Format("%s: server state(%d)\r\n", NowText(), change.State));
        break;
    }
    case T_PA_ADMIN_GET_ACCOUNT_LIST_OK: {
        const auto names = DecodeEntries<MSG_PA_ADMIN_GET_ACCOUNT_LIST_OK>(message);
        AddLog("Number of users : %d\r\n", names.size());
        for (const auto& name : names)
            AddLog("%s\r\n", name);
        break;
    }
    case T_PA_ADMIN_SET_DBSERVER_GROUP_OK: {
        const auto set = DecodeMessage<MSG_PA_ADMIN_SET_DBSERVER_GROUP_OK>(message);
        if (const int row = GetServerGroupRow(NameText::Whole(set.ServerGroupName)).row; row > 0)
        {
            m_rows[row - 1].limit = set.LimitUserCount;
            m_rows[row - 1].locked = set.LockCreateCharacter != 0;
            ShowRow(m_rows[row - 1]);
            for (const int column : {5, 6})
                m_grid->GetCell(row, column)->SetBackClr(GROUP_ROW_COLOUR);
        }
        break;
    }
    default: break;
    }
}

void CDVServerAdminDlg::OnIMServerMessage(CDVAdminIMWinSocket& socket, const Message& message)
{
    const NameText& group = socket.m_serverGroupName;
    switch (TypeOf(message))
    {
    case T_IA_ADMIN_CONNECT_OK:
        if (DecodeMessage<MSG_IA_ADMIN_CONNECT_OK>(message).Result == 0)
            OnLoginRefused("Fail IMServer certification!!");
        break;
    case T_IA_ADMIN_GET_SERVER_INFO_OK:
        socket.m_userCount = VisibleUserCount(DecodeMessage<MSG_IA_ADMIN_GET_SERVER_INFO_OK>(message).UserCount);
        AddLog("[%s %15s] number of users : %4d\r\n", NowText(), group, socket.m_userCount);
        break;
    case T_IC_STRING_128:
        AddLog("[%s %15s] Received message : %s\r\n", NowText(), group, DecodeMessage<MSG_IC_STRING_128>(message).Text);
        break;
    case T_IA_ADMIN_CHANGE_SERVER_STATE: {
        const auto change = DecodeMessage<MSG_IA_ADMIN_CHANGE_SERVER_STATE>(message);
        OnServerStateChange(change.Server, change.State,
                            Format("[%s %15s] IMServer state : %d\r\n", NowText(), group, change.State));
        break;
    }
    default: break;
    }
}

void CDVServerAdminDlg::OnFieldServerMessage(const CDVAdminFieldWinSocket& socket, const Message& message)
{
    if (TypeOf(message) == T_FA_ADMIN_CONNECT_OK && DecodeMessage<MSG_FA_ADMIN_CONNECT_OK>(message).Result == 0)
        OnLoginRefused("Fail FieldServer certification!!");
    else if (TypeOf(message) == T_FA_ADMIN_CHANGE_SERVER_STATE)
    {
        const auto change = DecodeMessage<MSG_FA_ADMIN_CHANGE_SERVER_STATE>(message);
        OnServerStateChange(
            change.Server, change.State,
            Format("[%s %15s] FieldServer state : %d\r\n", NowText(), socket.m_serverGroupName, change.State));
    }
}

void CDVServerAdminDlg::OnLoginRefused(const char* text)
{
    Tell(this, text);
    OnCancel();
}

void CDVServerAdminDlg::OnServerInfo(const std::vector<SAdminServerGroupInfo>& groups)
{
    std::vector<const char*> failures;
    for (const SAdminServerGroupInfo& group : groups)
    {
        ShowServerGroup(group);
        if (!WatchIMServer(group))
            failures.push_back("IM Server is not executed.");
        if (!WatchFieldServer(group))
            failures.push_back("Field Server is not executed.");
    }
    m_total->setText(ToQString(GetTotalUsersText(m_rows)));
    m_grid->AutoSize();
    m_grid->ExpandColumnsToFit();

    // Only now, since the next report can arrive under a box.
    for (const char* failure : failures)
        Tell(this, failure);
}

void CDVServerAdminDlg::ShowServerGroup(const SAdminServerGroupInfo& group)
{
    int row = GetServerGroupRow(group.ServerGroupName).row;
    if (row < 0)
    {
        row = m_grid->GetRowCount();
        m_grid->SetRowCount(row + 2);
        m_rows.resize(m_rows.size() + 2);
        m_group->Add(group.ServerGroupName, row);
    }

    const CDVAdminIMWinSocket* imServer = FindIMServer(group.ServerGroupName);
    ShowRow(m_rows[row - 1] = {.row = row,
                               .kind = SERVER_KIND_GROUP,
                               .name = group.ServerGroupName,
                               .address = group.IMServer,
                               .state = group.IMServerState,
                               .users = imServer ? VisibleUserCount(imServer->m_userCount) : 0,
                               .preServerUsers = VisibleUserCount(group.UserCount),
                               .limit = group.LimitUserCount,
                               .locked = group.LockCreateCharacter != 0});
    ShowRow(
        m_rows[row] = {
            .row = row + 1, .kind = SERVER_KIND_FIELD, .address = group.FieldServer, .state = group.FieldServerState});
    m_grid->SetRowBackClr(row, GROUP_ROW_COLOUR);
}

void CDVServerAdminDlg::ShowRow(const SServerGroupRow& row)
{
    int column = 0;
    for (const std::string& text : GetServerRowTexts(row))
        m_grid->SetItem(row.row, column++, text);
}

int CDVServerAdminDlg::VisibleUserCount(int count) const
{
    return Context().IsAdministrator() ? count : std::min(count, MAX_USERS_SHOWN_TO_OTHERS);
}

SServerGroupRow CDVServerAdminDlg::GetServerGroupRow(const NameText& name) const
{
    const auto found = std::ranges::find_if(
        m_rows, [&](const SServerGroupRow& row) { return row.kind == SERVER_KIND_GROUP && row.name == name; });
    return found == m_rows.end() ? SServerGroupRow() : *found;
}

SServerGroupRow CDVServerAdminDlg::GetServerRowByAddress(const SServerAddress& address) const
{
    const auto found = std::ranges::find_if(
        m_rows, [&](const SServerGroupRow& row) { return ShowsAddress(row.address.GetString(), address); });
    return found == m_rows.end() ? SServerGroupRow() : *found;
}

CDVAdminIMWinSocket* CDVServerAdminDlg::FindIMServer(const NameText& group) const
{
    const std::scoped_lock lock(m_lock);
    const auto found = m_imServers.find(group.String());
    return found == m_imServers.end() ? nullptr : found->second.get();
}

template <class Login>
bool CDVServerAdminDlg::StartLogin(CDVAdminWinSocket& socket, const SServerAddress& address)
{
    connect(&socket, &CWinSocket::ConnectFinished, this, [this, &socket](bool connected) {
        // A connection that does not come up, or does not take this, counts as down at the next refresh.
        // The login window takes no name longer than the message carries.
        const std::optional<MessageName> loginId = MessageName::Fit(Context().GetLoginID());
        if (connected && loginId)
            socket.Write(EncodeMessage(Login{*loginId, Context().GetPassword()}));
    });
    CheckWhenEnded(socket);
    connect(&socket, &CWinSocket::Closed, this, [&socket] { socket.ReportConnectionLost(); });
    return socket.Connect(address.IP.String(), address.Port);
}

void CDVServerAdminDlg::CheckWhenEnded(const CWinSocket& socket)
{
    connect(&socket, &CWinSocket::Ended, this, [this] { UpdateWarningSound(false); });
}

bool CDVServerAdminDlg::WatchIMServer(const SAdminServerGroupInfo& group)
{
    if (group.IMServerState != SERVER_STATE_NORMAL || FindIMServer(group.ServerGroupName))
        return true;
    auto socket =
        MakeSocket<CDVAdminIMWinSocket>(*this, group.ServerGroupName, Context().GetSettings().deployment.cipher);
    socket->SetMessageHandler(
        [this, &imServer = *socket](const Message& message) { OnIMServerMessage(imServer, message); });
    if (!StartLogin<MSG_IA_ADMIN_CONNECT>(*socket, group.IMServer))
        return false;
    const std::scoped_lock lock(m_lock);
    m_imServers.emplace(group.ServerGroupName.String(), std::move(socket));
    return true;
}

bool CDVServerAdminDlg::WatchFieldServer(const SAdminServerGroupInfo& group)
{
    const std::scoped_lock lock(m_lock);
    if (group.FieldServerState != SERVER_STATE_NORMAL ||
        std::ranges::any_of(m_fieldServers, [&](const auto& each) { return each->m_address == group.FieldServer; }))
        return true;
    auto socket = MakeSocket<CDVAdminFieldWinSocket>(*this, group.ServerGroupName, group.FieldServer,
                                                     Context().GetSettings().deployment.cipher);
    socket->SetMessageHandler(
        [this, &fieldServer = *socket](const Message& message) { OnFieldServerMessage(fieldServer, message); });
    if (!StartLogin<MSG_FA_ADMIN_CONNECT>(*socket, group.FieldServer))
        return false;
    m_fieldServers.push_back(std::move(socket));
    return true;
}

void CDVServerAdminDlg::SendKeepAlive()
{
    if (!m_preServer)
        return;
    const std::scoped_lock lock(m_lock);
    m_preServer->WriteMessageType(T_PM_CONNECT_ALIVE);
    for (const auto& [group, imServer] : m_imServers)
        imServer->WriteMessageType(T_IC_CONNECT_ALIVE);
    for (const auto& fieldServer : m_fieldServers)
        fieldServer->WriteMessageType(T_FC_CONNECT_ALIVE);
}

void CDVServerAdminDlg::OnBnClickedRefresh()
{
    const std::scoped_lock lock(m_lock);
    UpdateWarningSound(false);
    m_preServer->WriteMessageType(T_PA_ADMIN_GET_SERVER_INFO);
    for (const auto& [group, imServer] : m_imServers)
        imServer->WriteMessageType(T_IA_ADMIN_GET_SERVER_INFO);
}

void CDVServerAdminDlg::OnServerStateChange(const SServerAddress& address, SERVER_STATE state,
                                            const std::string& logLine)
{
    const int row = GetServerRowByAddress(address).row;
    if (row < 0)
        return AddLog("%s: server state(%d), ServerInfo(%s)\r\n", NowText(), state, address.GetString());
    SetServerRowAlarmColor(row);
    AppendLog(logLine);
    UpdateWarningSound(true);
}

void CDVServerAdminDlg::SetServerRowAlarmColor(int row)
{
    m_grid->SetRowBackClr(row, ALARM_COLOUR);
}

void CDVServerAdminDlg::UpdateWarningSound(bool raise)
{
    const std::scoped_lock lock(m_lock);
    const std::uint64_t now = Context().GetSettings().tickCount();
    // Each link is asked, so that every way in which one can end counts, whoever noticed it.
    const bool allUp = !m_preServer->HasEnded() &&
                       std::ranges::all_of(m_imServers, [](const auto& each) { return each.second->IsConnected(); }) &&
                       std::ranges::all_of(m_fieldServers, [](const auto& each) { return each->IsConnected(); });
    if (raise)
        m_alarmStart = now;

    // An alarm for a connection that was down has no start, and is not cleared by the connection's return.
    if (raise || !allUp)
        m_alarmChange = AlarmChange::Start;
    else if (m_alarmStart && now - *m_alarmStart >= MIN_ALARM_MILLISECONDS)
    {
        m_alarmStart.reset();
        m_alarmChange = AlarmChange::Clear;
    }
    else
        return;
    AlarmDecided(); // A signal, called without "emit": that empty word has checkers take the line for the else's.
}

void CDVServerAdminDlg::ApplyAlarmChange()
{
    // Only the last decision counts: a clearing that was posted must not undo an alarm that was raised since.
    const std::scoped_lock lock(m_lock);
    const AlarmChange change = std::exchange(m_alarmChange, AlarmChange::None);
    if (change == AlarmChange::Start)
    {
        m_monitor->CloseAll();
        m_sound->Play();
    }
    else if (change == AlarmChange::Clear)
    {
        m_sound->Stop();
        m_monitor->InitZantheMonitor();
    }
}
