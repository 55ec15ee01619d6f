#include "shell/servers/DVServerAdminDlg.h"

#include "shell/servers/Notices.h"
#include "shell/servers/SetLimitUserCountDlg.h"
#include "shell/widgets/Fonts.h"

#include <QScrollBar>

namespace
{

constexpr std::size_t MAX_LOG_LINE = 1023;
constexpr std::size_t MAX_LOG_SIZE = 20000;

/// The entries of the group box that are no group. Each of the others stands for its group's row.
constexpr int ALL_GROUPS = -1;
constexpr int SEPARATOR = 0;

constexpr const char* PRESET_NOTICES = "Server will be down for 60 minutes.;"
                                       "There will be a server checkup in 5 minutes.;"
                                       "Please enjoy your day with Nivara.;"
                                       "Nivara regular maintenance will begin.;"
                                       "First, NPC server will be shut down.;"
                                       "Please move to a safe area and exit from the game.;"
                                       "We will be performing our regular maintenance in 10 minutes.;"
                                       "Hello. This is the Nivara Administrator.";

} // namespace

CDVServerAdminDlg::CDVServerAdminDlg(IToolContext& context, QWidget* owner)
    : CToolWindow("Dravel Server Management Tool", context, owner)
{
    m_log->setReadOnly(true);
    m_log->setFont(FixedFontWithHangul());
    Column{
        Share(3, Group("Server List", Column{m_grid})),
        Group("Notice", Column{Row{m_notice, Button("sendButton", "Send", [this] { OnBnClickedSend(); })},
                               Row{m_group, "<== Select ServerGroup", Stretch{}, "Total User Counts:", m_total}}),
        Buttons{Button("stopSoundButton", "Stop Warning Sound", [this] { OnBnClickedStopWarningSound(); }),
                Button("refreshButton", "Refresh", [this] { OnBnClickedRefresh(); }),
                Button("initTextButton", "Init Text", [this] { OnBnClickedInitText(); }), CancelButton("End")},
        Share(2, m_log),
    }
        .ApplyTo(this);
    resize(1040, 680);
    connect(m_grid, &CGridCtrl::RightClicked, this, [this](int row) { OnNMRClickServerGrid(row); });
    // A connection, and not a posted functor: the event that the ticker's thread posts is then Qt's alone, and no
    // object of ours is built on that thread and read on this one behind a lock that the thread checker cannot see.
    connect(this, &CDVServerAdminDlg::AlarmDecided, this, &CDVServerAdminDlg::ApplyAlarmChange);
}

CDVServerAdminDlg::~CDVServerAdminDlg()
{
    m_ticker.reset();
    m_sound->Stop();
}

bool CDVServerAdminDlg::OnInitDialog()
{
    InitServerGrid();
    m_preServer = ConnectPreServer("CDVServerAdminDlg's PreServer Socket",
                                   [this](const Message& message) { OnPreServerMessage(message); });
    if (!m_preServer)
        return false;
    CheckWhenEnded(*m_preServer);
    connect(m_preServer.get(), &CWinSocket::Closed, this, [this] { m_preServer->ReportConnectionLost(); });

    m_notice->LoadHistory("", PRESET_NOTICES, false);
    m_group->Add("All ServerGroup", ALL_GROUPS);
    m_group->Add("--------------------------", SEPARATOR);

    m_monitor = MakeSocket<CZantheMonitor>(Context().GetSettings().monitorPort);
    m_monitor->InitZantheMonitor();
    m_ticker = std::make_unique<CDVServerAdminTicker>(Context().GetSettings(), [this] { OnBnClickedRefresh(); });
    m_ticker->CreateThread();
    return true;
}

void CDVServerAdminDlg::OnCancel()
{
    m_ticker.reset();
    EndDialog();
}

void CDVServerAdminDlg::InitServerGrid()
{
    const std::array titles{"ServerGroup Name",
                            "Kind of Server",
                            "Server IP and Port",
                            "Current User Counts",
                            "Server State",
                            "Limite User Count",
                            "Lock create Character for New Account"};
    m_grid->SetListMode(true);
    m_grid->SetSingleRowSelection(true);
    m_grid->SetColumnCount(titles.size());
    for (int column = 0; column < m_grid->GetColumnCount(); ++column)
        m_grid->SetItem(0, column, titles[column]);
    m_grid->AutoSize();
    m_grid->ExpandColumnsToFit();
}

void CDVServerAdminDlg::OnNMRClickServerGrid(int row)
{
    if (row <= 0)
        return;
    m_grid->SelectRows(row);
    if (m_rows[row - 1].kind == SERVER_KIND_GROUP)
        ShowPopupMenu(this,
                      {{.text = "View User List", .enabled = false},
                       {"Set Limit User Count", [this] { OnSetLimitUserCount(); }},
                       {"Change lock change character for new account", [this] { OnChangeLockCreateCharacter(); }},
                       {"Reload Influence Rate", [this] { OnReloadInfluenceRate(); }}});
}

NameText CDVServerAdminDlg::GetSelectedServerGroupName() const
{
    const std::optional<int> row = m_grid->GetSelectedRow();
    return row ? m_rows[*row - 1].name : NameText();
}

std::optional<SServerGroupRow> CDVServerAdminDlg::GetCommandableGroup(const NameText& name)
{
    const SServerGroupRow group = GetServerGroupRow(name);
    if (!Context().IsAdministrator())
        Tell(this, "Permission denied !!");
    else if (!m_preServer->IsConnected())
        Tell(this, "Disconnected socket to PreServer !!");
    else if (name.IsEmpty() || group.state == SERVER_STATE_NOT_EXECUTED)
        Tell(this, "Select valid ServerGroup !!");
    else if (!MessageName::Fit(group.name))
        Tell(this, NameTooLongText<20>("server group name", group.name));
    else
        return group;
    return std::nullopt;
}

void CDVServerAdminDlg::SendCommand(ByteSpan message)
{
    if (!m_preServer->Write(message))
        Tell(this, "Disconnected socket to PreServer !!");
}

// A reported name may lack its zero, or have rubbish behind it, so the commands copy its text and not its bytes. The
// text fits the message: GetCommandableGroup refuses a group whose name does not.

void CDVServerAdminDlg::OnSetLimitUserCount()
{
    std::optional<SServerGroupRow> group = GetCommandableGroup(GetSelectedServerGroupName());
    if (!group)
        return;
    CSetLimitUserCountDlg dialog(group->limit, this);
    // The lock that goes with the limit is the one that holds now, and not before the dialog.
    if (dialog.DoModal() && (group = GetCommandableGroup(group->name)))
        SendCommand(EncodeMessage(
            MSG_PA_ADMIN_SET_DBSERVER_GROUP{*MessageName::Fit(group->name), dialog.GetLimit(), group->locked}));
}

void CDVServerAdminDlg::OnChangeLockCreateCharacter()
{
    if (const auto group = GetCommandableGroup(GetSelectedServerGroupName()))
        SendCommand(EncodeMessage(
            MSG_PA_ADMIN_SET_DBSERVER_GROUP{*MessageName::Fit(group->name), group->limit, !group->locked}));
}

void CDVServerAdminDlg::OnReloadInfluenceRate()
{
    if (const auto group = GetCommandableGroup(GetSelectedServerGroupName()))
        SendCommand(EncodeMessage(MSG_PA_ADMIN_RELOAD_INFLUENCERATE{*MessageName::Fit(group->name)}));
}

void CDVServerAdminDlg::OnBnClickedSend()
{
    const std::optional<std::string> typed = EncodeOrRefuse(m_notice, m_notice->GetCurrentText());
    if (!typed)
        return;
    const std::string text(Trim(*typed));
    if (text.empty())
        return Tell(this, "Enter the message.");

    const std::string& hiddenCommand = Context().GetSettings().deployment.hiddenCommand;
    if (!Context().IsAdministrator() && IsRestrictedNotice(text, hiddenCommand))
    {
        m_notice->clearEditText();
        return Tell(this, "You are not have permission !!");
    }

    if (const int chosen = m_group->Value(); chosen != ALL_GROUPS)
    {
        // The separator is no group, yet a text that is too long is told so first, as for any entry.
        const auto group = chosen == SEPARATOR ? std::nullopt : std::optional(m_rows[chosen - 1].name);
        if (SendNoticeToServerGroup(group, text) != NoticeResult::Sent)
            Tell(this, "Notice cannot be sent.");
    }
    else
    {
        bool refused = false;
        for (const SServerGroupRow& row : std::vector(m_rows)) // A copy: rows can be added under a box.
            if (row.kind == SERVER_KIND_GROUP && row.state == SERVER_STATE_NORMAL)
                refused |= SendNoticeToServerGroup(row.name, text) == NoticeResult::Refused;
        if (refused)
            Tell(this, "Notice cannot be sent.");
    }

    if (WithoutHiddenCommand(text, hiddenCommand) == text)
        m_notice->AddAndSelect(text);
    m_notice->setCurrentIndex(-1);
    m_notice->clearEditText();
}

CDVServerAdminDlg::NoticeResult CDVServerAdminDlg::SendNoticeToServerGroup(const std::optional<NameText>& group,
                                                                           const std::string& text)
{
    if (text.size() > MAX_NOTICE_SIZE)
    {
        Tell(this, "Chat message length overflow !!");
        return NoticeResult::TooLong;
    }
    if (!group)
        return NoticeResult::Unreachable;
    CDVAdminIMWinSocket* imServer = FindIMServer(*group);
    if (GetServerGroupRow(*group).state != SERVER_STATE_NORMAL || !imServer || !imServer->IsConnected())
        return NoticeResult::Unreachable;
    for (const std::string_view piece : SplitNotice(text))
        if (!imServer->Write(MakeNoticeMessage(piece)))
            return NoticeResult::Refused;
    AddLog("[%s %15s] Notice : %s\r\n", NowText(), *group, text);
    return NoticeResult::Sent;
}

void CDVServerAdminDlg::OnBnClickedStopWarningSound()
{
    m_sound->Stop();
}

void CDVServerAdminDlg::OnBnClickedInitText()
{
    m_log->clear();
    m_logSize = 0;
}

void CDVServerAdminDlg::AppendLog(std::string text)
{
    if (m_logSize > MAX_LOG_SIZE)
        OnBnClickedInitText();
    text = WithoutHiddenCommand(std::move(text), Context().GetSettings().deployment.hiddenCommand);
    const std::string_view line = CutAtCharacter(text, MAX_LOG_LINE);
    m_logSize += line.size();

    QTextCursor end(m_log->document());
    end.movePosition(QTextCursor::End);
    end.insertText(ToQString(line));
    m_log->verticalScrollBar()->setValue(m_log->verticalScrollBar()->maximum());
}
