#pragma once

#include "shell/context/ToolWindow.h"
#include "shell/servers/DVServerAdminTicker.h"
#include "shell/servers/HistoryComboBox.h"
#include "shell/servers/ServerRows.h"
#include "shell/servers/WarningSound.h"
#include "shell/servers/ZantheMonitor.h"
#include "shell/widgets/GridCtrl.h"

/// Server management: watches every server of the cluster, raises the alarm, and sends notices and limits.
///
/// The refresh also runs on the ticker's thread. It only reads the connections, writes on them and decides about the
/// alarm; the sound, the monitor port and the widgets are left to the interface thread.
class CDVServerAdminDlg : public CToolWindow
{
    Q_OBJECT

public:
    CDVServerAdminDlg(IToolContext& context, QWidget* owner);
    ~CDVServerAdminDlg() override;

    void SendKeepAlive() override;

signals:
    /// An alarm change was decided. Carried out at once on the interface thread, and posted to it from the ticker's.
    void AlarmDecided();

private:
    enum class AlarmChange
    {
        None,
        Start,
        Clear,
    };

    enum class NoticeResult
    {
        Sent,
        TooLong,
        Unreachable,
        Refused, ///< By the socket.
    };

    // DVServerAdminDlg.cpp: the window, and the operator's commands.
    bool OnInitDialog() override;
    void OnCancel() override;
    void InitServerGrid();
    void OnNMRClickServerGrid(int row);
    void OnSetLimitUserCount();
    void OnChangeLockCreateCharacter();
    void OnReloadInfluenceRate();
    void OnBnClickedSend();
    void OnBnClickedInitText();
    void OnBnClickedStopWarningSound();
    NameText GetSelectedServerGroupName() const;
    /// The group's row, if the operator may command it now; otherwise tells why not.
    std::optional<SServerGroupRow> GetCommandableGroup(const NameText& name);
    void SendCommand(ByteSpan message);
    /// None stands for an entry of the group box that is no group.
    NoticeResult SendNoticeToServerGroup(const std::optional<NameText>& group, const std::string& text);

    template <class... Args>
    void AddLog(FormatText format, const Args&... args)
    {
        AppendLog(Format(format, args...));
    }
    void AppendLog(std::string text);
    std::string NowText() const { return Context().Now().GetDateTimeString(); }

    // DVServerAdminDlgWatch.cpp: the connections, what they report, and the alarm.
    void OnPreServerMessage(const Message& message);
    void OnIMServerMessage(CDVAdminIMWinSocket& socket, const Message& message);
    void OnFieldServerMessage(const CDVAdminFieldWinSocket& socket, const Message& message);
    void OnServerInfo(const std::vector<SAdminServerGroupInfo>& groups);
    void OnServerStateChange(const SServerAddress& address, SERVER_STATE state, const std::string& logLine);
    void OnLoginRefused(const char* text);
    void ShowServerGroup(const SAdminServerGroupInfo& group);
    void ShowRow(const SServerGroupRow& row);
    void SetServerRowAlarmColor(int row);
    /// False if a connection is needed and cannot start.
    bool WatchIMServer(const SAdminServerGroupInfo& group);
    bool WatchFieldServer(const SAdminServerGroupInfo& group);
    template <class Login>
    bool StartLogin(CDVAdminWinSocket& socket, const SServerAddress& address);
    /// However a link ends, the alarm is decided at once, and even after End, which stops the checks: the port must
    /// not outlive what it vouches for.
    void CheckWhenEnded(const CWinSocket& socket);
    SServerGroupRow GetServerGroupRow(const NameText& name) const;
    SServerGroupRow GetServerRowByAddress(const SServerAddress& address) const;
    CDVAdminIMWinSocket* FindIMServer(const NameText& group) const;
    int VisibleUserCount(int count) const;

    // These two may run on either thread.
    void OnBnClickedRefresh();
    void UpdateWarningSound(bool raise);
    void ApplyAlarmChange();

    /// Guards the members of this block. No box is shown under it.
    mutable std::recursive_mutex m_lock;
    std::map<std::string, SocketPtr<CDVAdminIMWinSocket>> m_imServers;
    std::vector<SocketPtr<CDVAdminFieldWinSocket>> m_fieldServers;
    std::optional<std::uint64_t> m_alarmStart;     ///< The tick count at the last state change, until that is cleared.
    AlarmChange m_alarmChange = AlarmChange::None; ///< Decided, and not yet carried out.
    SocketPtr<CZantheMonitor> m_monitor;

    /// Set before the ticker starts. The window hears of no server's state without it, so the checks count it as down
    /// once it has ended: the port must not tell the outside monitor that all is well. It is never opened again.
    SocketPtr<CDVAdminPreWinSocket> m_preServer;
    std::unique_ptr<CDVServerAdminTicker> m_ticker;
    CWarningSound* m_sound = new CWarningSound(this);
    std::vector<SServerGroupRow> m_rows;
    std::size_t m_logSize = 0;

    CGridCtrl* m_grid = new CGridCtrl("serverGrid");
    CHistoryComboBox* m_notice = new CHistoryComboBox("noticeCombo");
    CChoiceField* m_group = new CChoiceField("groupCombo");
    QLabel* m_total = Label("totalLabel", "0");
    CMultiLineField* m_log = new CMultiLineField("logEdit");
};
