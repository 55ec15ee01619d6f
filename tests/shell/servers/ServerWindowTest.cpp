/*
 * Drives the server window through its buttons, menus and grid against a sandbox of one PreServer
 * and two groups, each with an IMServer and a FieldServer, and compares what the operator sees
 * with what the servers receive. A test first changes m_settings or the sandbox's groups, then
 * calls OpenServers, and only then sends messages or breaks links. Answers come asynchronously, so
 * most checks wait for a message, a log line or a dialog before they look at the grid. The alarm
 * and the monitor port are often checked as a pair, since trouble starts the one and closes the
 * other. The last tests use the monitor, the notice splitter and the history box without a window.
 */
#include "sandbox/Installation.h"
#include "shell/servers/DVServerAdminDlg.h"
#include "shell/servers/Notices.h"
#include "tests/support/ToolTest.h"

#include <QDir>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>

#include <ctime>
#include <numeric>
#include <set>

using sandbox::Reader;

namespace
{

// Listening without a port number lets the system pick one that is unused. The server closes as it
// goes out of scope, so the number can then be listened on by the monitor under test.
std::uint16_t FreePort()
{
    QTcpServer server;
    server.listen();
    return server.serverPort();
}

/// For a scope, lets the process open only `spare` more descriptors than it holds.
class DescriptorLimit
{
public:
    // Counts upward until `spare` free numbers lie below the limit, then goes on past open ones.
    // With 0, 1, 2 and 4 open, a spare of 1 gives the limit 5, under which only 3 is left to take;
    // a spare of 0 gives 3. Descriptor 4 stays usable even then, because lowering the limit closes
    // nothing.
    explicit DescriptorLimit(int spare)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        std::set<int> open;
        for (const QString& entry : QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::System))
            if (::fcntl(entry.toInt(), F_GETFD) != -1) // Not the listing's own.
                open.insert(entry.toInt());
        // A new descriptor takes the lowest number that is free, and the limit bounds the number, not the count.
        int limit = 0;
        for (int free = 0; free < spare || open.contains(limit); ++limit)
            free += open.contains(limit) ? 0 : 1;
        rlimit lowered = m_saved;
        // Only the soft limit is lowered. The hard one keeps its value, and without that an
        // ordinary process could not raise the soft limit again in the destructor.
        lowered.rlim_cur = static_cast<rlim_t>(limit);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }
    // A copy would put the saved limit back at its own end, while the scope of the first object
    // still counts on the lowered one.
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;

private:
    rlimit m_saved{};
};

// Counts only the time in which the calling thread ran on a processor. A thread that sleeps in its
// event loop adds next to nothing, while one that spins adds nearly all the time that passes.
std::chrono::nanoseconds ThreadCpuTime()
{
    timespec spent{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

class ServerWindowTest : public ToolTest
{
protected:
    ServerWindowTest()
    {
        m_settings.monitorPort = FreePort();
        // The window's clock stands still until a test adds to m_milliseconds, so a minute can
        // pass in one step and never passes by itself in a slow run. The settings hold `this`, so
        // the client must be stopped before the fixture's members go.
        m_settings.tickCount = [this] { return m_milliseconds.load(); };
        // A fixed time makes the stamps in the log predictable; tests look for "10:30:00" as part
        // of a line.
        m_settings.now = [] { return GameDateTime(2024, 5, 1, 10, 30, 0); };
    }
    // Runs before m_milliseconds and m_ui are destroyed; the tickCount callback set in the
    // constructor still reads the former.
    ~ServerWindowTest() override { StopClient(); }

    /// Returns once the window has logged in to all four servers.
    void OpenServers(const std::string& name = "admin")
    {
        LogIn(name);
        // Drops what was recorded up to the login, so that the two messages of each type awaited
        // below belong to this opening. Tests that open the window several times depend on it.
        ForgetCalls();
        m_ui = Open("serverManagementButton");
        WaitForMessage(T_IA_ADMIN_CONNECT, 2);
        WaitForMessage(T_FA_ADMIN_CONNECT, 2);
    }

    /// Reports a third group, whose name begins with `nameBytes` and whose record is zeros but for an abnormal state,
    /// so that both of its rows show no address; gives whether they came.
    bool ReportGroupWithoutAddresses(const std::string& nameBytes)
    {
        std::vector<std::uint8_t> report = Hex(("0C B0  01 00 00 00  " + nameBytes).c_str());
        // The record follows a head of six bytes: two for the type and four for the count, here 1.
        // Growing the vector to 6 + 84 fills the rest with zeros, so a short name ends at its
        // first zero byte, while one of 20 bytes fills its field and has no end mark.
        report.resize(6 + 84);
        report[6 + 44] = SERVER_STATE_ABNORMAL;
        m_sandbox.SendPayload("pre", report);
        // Each group takes two rows, so the third group brings the grid from 4 to 6.
        return WaitFor([this] { return m_ui.Rows("serverGrid").size() == 6; });
    }

    // Searches the whole log, so a line that an earlier step left there satisfies the wait at
    // once. The text must be one that only the awaited step can write.
    bool WaitForLog(const std::string& text)
    {
        return WaitFor([&] { return m_ui.Text("logEdit").find(text) != std::string::npos; });
    }

    // Grid rows count the heading as row 0, so `row` is one more than the index into Rows():
    // Command(3, ...) acts on what Rows() gives at [2]. The choice is arranged first because the
    // click is what opens the menu.
    void Command(int row, const char* command)
    {
        ChooseFromNextMenu(command);
        m_ui.RightClickCell("serverGrid", row);
    }

    void SendNotice(const std::string& text)
    {
        m_ui.Type("noticeCombo", text);
        m_ui.Click("sendButton");
    }

    bool IsSounding() const { return m_ui.Window()->findChild<CWarningSound*>()->IsPlaying(); }

    // Success means that the system has completed the handshake, not that the monitor has accepted
    // the connection. The caller has to let the event loop run before the next attempt, or the
    // backlog stays full.
    bool Connects(QTcpSocket& monitor) const
    {
        monitor.connectToHost(QHostAddress::LocalHost, m_settings.monitorPort);
        return monitor.waitForConnected();
    }

    bool IsMonitorPortOpen() const
    {
        QTcpSocket monitor;
        const bool open = Connects(monitor);
        QCoreApplication::processEvents(); // The backlog holds only one.
        return open;
    }

    std::atomic<std::uint64_t> m_milliseconds = 1000;
    Ui m_ui;
};

} // namespace

TEST_F(ServerWindowTest, ShowsEachGroupOnceWithItsCounts)
{
    // One name is the beginning of the other, so a group looked up by a partial match would be
    // taken for its neighbour.
    m_sandbox.EditGroup(0, [](sandbox::ServerGroup& group) { group.name = "Alpha2"; });
    m_sandbox.EditGroup(1, [](sandbox::ServerGroup& group) { group.name = "Alpha"; });
    OpenServers();
    EXPECT_THAT(m_ui.ColumnOf("serverGrid", 3), ElementsAre("0/412", "", "0/138", ""));
    EXPECT_THAT(m_ui.Rows("serverGrid")[1],
                ElementsAre("", "Field Server", StartsWith("127.0.0.1, "), "", "Normal", "", ""));
    // The total is the sum over the groups, 412 + 138 = 550, with each number padded to five
    // places.
    EXPECT_EQ(m_ui.Text("totalLabel"), "    0/  550");

    m_ui.Click("refreshButton");
    ASSERT_TRUE(WaitForLog("[2024-05-01 10:30:00          Alpha2] number of users :  412\n") && WaitForLog(" 138\n"));
    m_ui.Click("refreshButton");
    // The refresh fills in the current users, again 412 + 138 = 550, so the padded label changes
    // from "    0" to "  550".
    EXPECT_TRUE(WaitFor([this] { return m_ui.Text("totalLabel").starts_with("  5"); }));
    EXPECT_THAT(m_ui.Entries("groupCombo"),
                ElementsAre("All ServerGroup", "--------------------------", "Alpha2", "Alpha"));
    // One connection to each server, even after two refreshes: a group that is reported again must
    // not be connected to again.
    EXPECT_EQ(m_sandbox.ConnectionCount("im1") + m_sandbox.ConnectionCount("field1"), 2);
}

TEST_F(ServerWindowTest, ChangesTheLimitAndTheLock)
{
    OpenServers();
    OnNextDialog([](Ui limit) {
        EXPECT_EQ(limit.Text("limitEdit"), "1000");
        // 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits. It has to be
        // refused, and the dialog has to stay open, since the next value is typed into the same
        // one.
        limit.Type("limitEdit", "4294967297");
        limit.Click("okButton");
        limit.Type("limitEdit", "258");
        limit.Click("okButton");
    });
    Command(3, "Set Limit User Count");
    EXPECT_THAT(Told(), ElementsAre(StartsWith("Please enter an integer")));
    ASSERT_TRUE(WaitFor([this] { return m_ui.Rows("serverGrid")[2][5] == "258"; }));

    Command(3, "Change lock change character for new account");
    // This is the second message of its type, as the limit was set with the first. It carries the
    // name in 20 bytes, then the limit, then the lock, so changing the lock has to repeat the
    // current limit: 258 is 0x102, sent low byte first as 02 01 00 00.
    EXPECT_EQ(WaitForMessage(T_PA_ADMIN_SET_DBSERVER_GROUP, 2),
              Hex("14 B0  42 6F 72 65 61 6C 69 73 00 00 00 00 00 00 00 00 00 00 00 00  02 01 00 00  01 00 00 00"));
    EXPECT_TRUE(WaitFor([this] { return m_ui.Rows("serverGrid")[2][6] == "TRUE"; }));

    Command(1, "Reload Influence Rate");
    EXPECT_EQ(Reader(WaitForMessage(T_PA_ADMIN_RELOAD_INFLUENCERATE), 2).Text(20), "Aurora");

    // The heading, a FieldServer's row and a place outside the grid: none of them may open a menu,
    // and no choice has been arranged for one.
    for (const int noMenu : {0, 2, -1})
        m_ui.RightClickCell("serverGrid", noMenu);
}

TEST_F(ServerWindowTest, SendsAReportedNameZeroFilled)
{
    OpenServers();
    // The bytes CC after the name's end mark are leftovers. The command must carry zeros in their
    // place, which shows that the name is copied up to its end and not as a block of 20 bytes.
    ASSERT_TRUE(ReportGroupWithoutAddresses("41 00 CC CC"));

    Command(5, "Reload Influence Rate");
    EXPECT_EQ(WaitForMessage(T_PA_ADMIN_RELOAD_INFLUENCERATE),
              Hex("18 B0  41 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
}

TEST_F(ServerWindowTest, ANameThatFillsItsFieldIsNeverSentCut)
{
    // Cut to the 19 bytes that the commands carry, it would name another group.
    OpenServers();
    // 47 is the letter G. Twenty of them leave no room for an end mark, so the grid must stop at
    // the field's end when it shows the name.
    ASSERT_TRUE(ReportGroupWithoutAddresses("47 47 47 47 47 47 47 47 47 47 47 47 47 47 47 47 47 47 47 47"));
    EXPECT_EQ(m_ui.Rows("serverGrid")[4][0], std::string(20, 'G'));

    for (const char* command : {"Reload Influence Rate", "Change lock change character for new account"})
        Command(5, command);
    EXPECT_THAT(Told(), ElementsAre(HasSubstr("The server group name GGGGGGGGGGGGGGGGGGGG has 20 bytes"),
                                    HasSubstr("The server group name GGGGGGGGGGGGGGGGGGGG has 20 bytes")));
    EXPECT_THAT(Received(T_PA_ADMIN_RELOAD_INFLUENCERATE), IsEmpty());
    EXPECT_THAT(Received(T_PA_ADMIN_SET_DBSERVER_GROUP), IsEmpty());
}

TEST_F(ServerWindowTest, OthersThanAdministratorsSeeLittleAndCommandNothing)
{
    OpenServers("gm");
    // An administrator sees 0/412 and 0/138 here; this account gets 10 for both groups.
    EXPECT_THAT(m_ui.ColumnOf("serverGrid", 3), ElementsAre("0/10", "", "0/10", ""));
    Command(1, "Set Limit User Count");
    EXPECT_THAT(Told(), ElementsAre("Permission denied !!"));

    // The check must ignore leading blanks and case and accept a tab after the command. It must
    // also look past the start of the text: a notice is cut after 99 bytes, so what follows 99
    // letters x would arrive as a message of its own that begins with the command.
    for (const std::string& text :
         {std::string(" /WHO is there"), std::string("/serverDown\tnow"), std::string(99, 'x') + "/serverDown",
          std::string(99, 'x') + "  /server", std::string(sandbox::HIDDEN_COMMAND) + " go"})
    {
        SendNotice(text);
        EXPECT_THAT(Told(), ElementsAre("You are not have permission !!")) << text;
    }
    // A slash inside the text is no command, so this one goes out to both groups' IMServers. The
    // byte 09 before the text is its length with the end mark: 8 + 1.
    SendNotice("Ask /who");
    WaitForMessage(T_IA_ADMIN_CHAT_ALL, 2);
    EXPECT_THAT(
        Received(T_IA_ADMIN_CHAT_ALL),
        testing::Each(
            Hex("05 B1  41 64 6D 69 6E 69 73 74 72 61 74 6F 72 00 00 00 00 00 00 00  09  41 73 6B 20 2F 77 68 6F 00")));
}

TEST_F(ServerWindowTest, ALongNoticeArrivesInWholeCharactersAndIsRemembered)
{
    OpenServers();
    std::string first;
    // Each of these characters takes two bytes in the game's code page, so 49 of them make 98. The
    // next would need bytes 99 and 100, one more than a piece holds, and so moves whole into the
    // second message.
    for (int i = 0; i < 49; ++i)
        first += "한";
    m_ui.Choose("groupCombo", "Borealis");
    // The "%s" must come out unchanged in both the message and the log, which it would not if the
    // text were used as a format string.
    SendNotice(first + "글 %s");
    EXPECT_EQ(Reader(WaitForMessage(T_IA_ADMIN_CHAT_ALL, 1), 23).Text(99), first);
    // Five bytes and the end mark: two for the character, one for the blank and two for "%s".
    EXPECT_EQ(Reader(WaitForMessage(T_IA_ADMIN_CHAT_ALL, 2), 23).Text(6), "글 %s");
    EXPECT_EQ(m_sandbox.GetJournal().Messages(T_IA_ADMIN_CHAT_ALL)[0].server, "im2");
    EXPECT_THAT(m_ui.Text("logEdit"), HasSubstr("Borealis] Notice : " + first + "글 %s\n"));
    EXPECT_EQ(m_ui.Text("noticeCombo"), "");

    SendNotice(std::string(sandbox::HIDDEN_COMMAND) + " now");
    EXPECT_THAT(m_ui.Text("logEdit"), HasSubstr("Notice : *** now"));
    // The hidden command is masked in the log and not remembered at all: the newest entry is still
    // the notice sent before it.
    ASSERT_THAT(m_ui.Entries("noticeCombo"), SizeIs(9));
    EXPECT_EQ(m_ui.Entries("noticeCombo")[0], first + "글 %s");
    EXPECT_EQ(m_ui.Entries("noticeCombo")[1], "Hello. This is the Nivara Administrator.");

    // The length is told first, whatever the entry; the separator is then no group to send to.
    for (const char* entry : {"Borealis", "--------------------------"})
    {
        m_ui.Choose("groupCombo", entry);
        SendNotice(std::string(513, 'x'));
        EXPECT_THAT(Told(), ElementsAre("Chat message length overflow !!", "Notice cannot be sent.")) << entry;
    }
    // 512 bytes is the longest text that passes the length check. The separator is still chosen,
    // so only the complaint about the group remains.
    SendNotice(std::string(512, 'x'));
    EXPECT_THAT(Told(), ElementsAre("Notice cannot be sent."));
    m_ui.Choose("groupCombo", "All ServerGroup");
    SendNotice(std::string(513, 'x'));
    EXPECT_THAT(Told(), ElementsAre("Chat message length overflow !!", "Chat message length overflow !!"));
}

TEST_F(ServerWindowTest, AStateChangeRaisesTheAlarmUntilARefreshAMinuteLater)
{
    // Refreshes come by themselves every 300 ms of real time, while the alarm's minute is measured
    // on the clock that the test moves. The last step relies on both.
    m_settings.refreshInterval = std::chrono::milliseconds(300);
    OpenServers();
    QTcpSocket early;
    ASSERT_TRUE(Connects(early));

    // No row shows port 9. Such a change is logged with the address it named, but marks no row and
    // raises no alarm.
    m_sandbox.SendPayload("pre", sandbox::StateChangeMessage(T_PA_ADMIN_CHANGE_SERVER_STATE, 9, 2));
    ASSERT_TRUE(WaitForLog("server state(2), ServerInfo(127.0.0.1, 9)"));
    EXPECT_FALSE(IsSounding());

    // Any change counts, even to the normal state.
    const auto imPort = static_cast<std::uint16_t>(std::stoi(m_ui.Rows("serverGrid")[0][2].substr(11)));
    m_sandbox.SendPayload("im1", sandbox::StateChangeMessage(T_IA_ADMIN_CHANGE_SERVER_STATE, imPort, 1));
    ASSERT_TRUE(WaitForLog("          Aurora] IMServer state : 1\n"));
    EXPECT_TRUE(IsSounding());
    // The sound's module was found and loaded.
    const auto* effect = m_ui.Window()->findChild<CWarningSound*>()->findChild<::QObject*>();
    EXPECT_TRUE(effect && effect->inherits("QSoundEffect"));

    m_sandbox.ReportStateChange("field2", 2);
    ASSERT_TRUE(WaitForLog("server state(2)\n"));
    // Row 4 is the second group's FieldServer. The colour is checked in the last column here and
    // in the first elsewhere, as the whole row is marked.
    EXPECT_EQ(m_ui.Grid("serverGrid").GetCell(4, 6)->GetBackClr(), QColor(200, 0, 0));
    EXPECT_TRUE(IsSounding());
    EXPECT_FALSE(IsMonitorPortOpen());

    // All changes came with the clock at 1000, so this is one millisecond short of a minute after
    // them and the refresh must leave the alarm on.
    m_milliseconds += 59'999;
    m_ui.Click("refreshButton");
    EXPECT_TRUE(IsSounding());
    // Closing the port stops new connections only; one accepted before the alarm is kept.
    EXPECT_EQ(early.state(), QAbstractSocket::ConnectedState);

    m_milliseconds += 1; // And the ticker's own refresh finds the minute over.
    EXPECT_TRUE(WaitFor([this] { return !IsSounding(); }));
    EXPECT_TRUE(IsMonitorPortOpen());
}

TEST_F(ServerWindowTest, AStateChangeFindsItsRowByTheAddressShown)
{
    OpenServers();
    ASSERT_TRUE(ReportGroupWithoutAddresses("41 00"));
    EXPECT_THAT(m_ui.ColumnOf("serverGrid", 2), testing::Contains("0.0.0.0, 0").Times(2));

    // Builds a change to state 2 at port 0. The address field of 16 bytes starts after the type
    // and is cleared first, so nothing of the address that StateChangeMessage put there remains
    // behind a shorter one.
    const auto change = [](const char* ip) {
        std::vector<std::uint8_t> message = sandbox::StateChangeMessage(T_PA_ADMIN_CHANGE_SERVER_STATE, 0, 2);
        std::fill_n(message.begin() + 2, 16, 0);
        std::copy_n(ip, std::strlen(ip), message.begin() + 2);
        return message;
    };
    m_sandbox.SendPayload("pre", change(""));
    ASSERT_TRUE(WaitForLog("10:30:00: server state(2), ServerInfo(0.0.0.0, 0)\n"));
    for (const int row : {5, 6})
        EXPECT_NE(m_ui.Grid("serverGrid").GetCell(row, 0)->GetBackClr(), QColor(200, 0, 0)) << row;
    EXPECT_FALSE(IsSounding());
    EXPECT_TRUE(IsMonitorPortOpen());

    m_sandbox.SendPayload("pre", change("0.0.0.0"));
    ASSERT_TRUE(WaitForLog("10:30:00: server state(2)\n"));
    // Two rows show the address, and only the first of them is marked.
    EXPECT_EQ(m_ui.Grid("serverGrid").GetCell(5, 0)->GetBackClr(), QColor(200, 0, 0));
    EXPECT_NE(m_ui.Grid("serverGrid").GetCell(6, 0)->GetBackClr(), QColor(200, 0, 0));
    EXPECT_TRUE(IsSounding());
    EXPECT_FALSE(IsMonitorPortOpen());
}

TEST(ServerRows, AnAddressIsReadBackFromItsCell)
{
    const auto address = [](const char* ip, std::int32_t port) {
        SServerAddress result;
        result.IP = ip;
        result.Port = port;
        return result;
    };
    const std::vector<std::tuple<std::string, SServerAddress, bool>> cases{
        {"10.0.0.5, 15101", address("10.0.0.5", 15101), true},
        {"10.0.0.5, 15101", address("10.0.0.5", 15102), false},
        {"10.0.0.5, 15101", address("10.0.0.50", 15101), false},
        {"0.0.0.0, 0", address("", 0), false},
        {"0.0.0.0, 0", address("0.0.0.0", 0), true},
        {"10.0.0.5,\t-7", address("10.0.0.5", -7), true},
        {"10.0.0.5", address("10.0.0.5", 0), true},
        {"", address("", 0), true},
    };
    for (const auto& [text, shown, equal] : cases)
        EXPECT_EQ(ShowsAddress(text, shown), equal) << text << " / " << shown.GetString();
    for (const auto& [text, shown, equal] : cases)
        EXPECT_EQ(ShowsAddress(shown.GetString(), shown), !shown.IP.IsEmpty()) << shown.GetString();
}

TEST_F(ServerWindowTest, ALostConnectionClosesTheWindowAndThePort)
{
    OpenServers();
    m_sandbox.CloseConnections("field1");
    EXPECT_THAT(WaitUntilTold(), ElementsAre("Connection to the server has been lost\nSocket Name: CDVServerAdminDlg's "
                                             "FieldServer Socket\nIP: 127.0.0.1"));
    EXPECT_FALSE(m_ui.IsOpen());

    // The closed window still exists and is only shown again. A refresh with a lost connection
    // sounds the alarm, and silencing that does not reopen the port.
    m_ui.Window()->show();
    m_ui.Click("refreshButton");
    EXPECT_TRUE(IsSounding());
    m_ui.Click("stopSoundButton");
    EXPECT_FALSE(IsSounding());
    EXPECT_FALSE(IsMonitorPortOpen());

    // A new window starts without the old one's alarm and opens the port again.
    OpenServers();
    EXPECT_TRUE(IsMonitorPortOpen());
}

TEST_F(ServerWindowTest, AServerThatSpeaksNonsenseIsLostAsIfItHadClosed)
{
    struct Case
    {
        const char* server;
        int connection; ///< The login window holds the first to the PreServer.
        const char* socket;
        const char* bytes;
        bool inPacket;
    };
    m_settings.refreshInterval = std::chrono::milliseconds(50);
    // The first case breaks the packet framing itself. The other two are well-formed packets with
    // bad contents: a count of 0x7FFFFFFF with no records behind it, and a login answer one byte
    // shorter than the four that a complete one has.
    for (const Case& each :
         {Case{"pre", 1, "PreServer", "FF FF 00 00", false}, Case{"im1", 0, "IMServer", "0C B0 FF FF FF 7F", true},
          Case{"field2", 0, "FieldServer", "01 B2 00", true}})
    {
        SCOPED_TRACE(each.server);
        OpenServers();
        if (each.inPacket)
            m_sandbox.SendPayload(each.server, Hex(each.bytes), each.connection);
        else
            m_sandbox.SendBytes(each.server, Hex(each.bytes), each.connection);
        EXPECT_THAT(WaitUntilTold(), ElementsAre(Format("Connection to the server has been lost\nSocket Name: "
                                                        "CDVServerAdminDlg's %s Socket\nIP: 127.0.0.1",
                                                        each.socket)));
        EXPECT_FALSE(m_ui.IsOpen());
        EXPECT_TRUE(MainWindow().isVisible());
        // The checks go on, and find the server's connection down; without the PreServer, the window would hear of
        // no state change.
        EXPECT_TRUE(WaitFor([this] { return IsSounding() && !IsMonitorPortOpen(); }));
    }
}

TEST_F(ServerWindowTest, AWindowThatLostItsPreServerClosesThePortEvenAfterEnd)
{
    OpenServers();
    m_ui.Click("cancelButton"); // Which stops the checks.
    ASSERT_TRUE(IsMonitorPortOpen());
    // The ended window still holds its connection to the PreServer, so the loss reaches it and
    // must close the port without any help from a refresh.
    m_sandbox.SendBytes("pre", Hex("FF FF 00 00"), 1);
    EXPECT_THAT(WaitUntilTold(), ElementsAre(HasSubstr("CDVServerAdminDlg's PreServer Socket")));
    EXPECT_FALSE(IsMonitorPortOpen());
}

TEST_F(ServerWindowTest, HoweverALinkEndsThePortClosesAtOnce)
{
    struct Link
    {
        const char* server;
        int connection; ///< The login window holds the first to the PreServer.
        const char* socket;
    };
    enum class Way
    {
        PeersClose,
        FatalError,
        Garbage,
        UnknownType,
    };
    const std::map<Way, const char*> ways{{Way::PeersClose, "the peer's close"},
                                          {Way::FatalError, "a fatal error"},
                                          {Way::Garbage, "garbage"},
                                          {Way::UnknownType, "an unknown type"}};
    for (const Link& link : {Link{"pre", 1, "PreServer"}, Link{"im1", 0, "IMServer"}, Link{"field2", 0, "FieldServer"}})
        for (const auto& [way, wayName] : ways)
        {
            SCOPED_TRACE(testing::Message() << link.server << ", " << wayName);
            OpenServers();
            // End stops the checks, so that only the link's own ending can close the port.
            m_ui.Click("cancelButton");
            ASSERT_TRUE(IsMonitorPortOpen());
            // The text for three of the four endings; an unknown type replaces it below, because
            // that is reported as an error of its own. The alarm and the port must not depend on
            // which text is shown.
            std::string told = Format("Connection to the server has been lost\nSocket Name: CDVServerAdminDlg's %s "
                                      "Socket\nIP: 127.0.0.1",
                                      link.socket);
            switch (way)
            {
            case Way::PeersClose: m_sandbox.CloseConnections(link.server, link.connection); break;
            case Way::FatalError: BreakClientEnd(link.server, link.connection); break;
            case Way::Garbage: m_sandbox.SendBytes(link.server, Hex("FF FF 00 00"), link.connection); break;
            case Way::UnknownType:
                m_sandbox.SendPayload(link.server, Hex("03 B0"), link.connection);
                told = "[WinSocket Error]Unhandled Message Type: T_PA_ADMIN_GET_ACCOUNT_INFO(0XB003)\n";
                break;
            }
            EXPECT_THAT(WaitUntilTold(), ElementsAre(told));
            EXPECT_TRUE(IsSounding());
            EXPECT_FALSE(IsMonitorPortOpen());
        }
}

TEST_F(ServerWindowTest, WhatThePreServerSaidBeforeItsLinkBrokeIsTakenIn)
{
    const std::string lost = "Connection to the server has been lost\nSocket Name: CDVServerAdminDlg's PreServer "
                             "Socket\nIP: 127.0.0.1";
    const std::string unknown = "[WinSocket Error]Unhandled Message Type: T_PA_ADMIN_GET_ACCOUNT_INFO(0XB003)\n";
    // Two complete messages come before each ending, a state change and a new limit. Both must
    // take effect, although what follows them costs the window its link.
    for (const auto& [ending, told] : {std::pair("a packet that makes no sense", lost),
                                       {"a message cut short in their packet", lost},
                                       {"a message type that no server sends, in their packet", unknown}})
    {
        SCOPED_TRACE(ending);
        OpenServers();
        const auto imPort = static_cast<std::uint16_t>(std::stoi(m_ui.Rows("serverGrid")[0][2].substr(11)));
        const sandbox::Bytes change = sandbox::StateChangeMessage(T_PA_ADMIN_CHANGE_SERVER_STATE, imPort, 2);
        const sandbox::Bytes limit =
            sandbox::Writer().Append(Hex("15 B0")).Text("Aurora", 20).Put<std::int32_t>(777).Put<std::int32_t>(1).bytes;
        // All in one write, and so in one read.
        using sandbox::Writer;
        // An unknown type and a message cut short each share one packet with the good messages, so
        // reading must get through those before it fails. In the remaining case the good messages
        // have packets of their own and the garbage follows outside of them.
        if (told == unknown)
            m_sandbox.SendBytes("pre", Packet(Writer().Append(change).Append(limit).Append(Hex("03 B0")).bytes), 1);
        else if (std::string_view(ending).starts_with("a packet"))
            m_sandbox.SendBytes(
                "pre", Writer().Append(Packet(change)).Append(Packet(limit)).Append(Hex("FF FF 00 00")).bytes, 1);
        else
            m_sandbox.SendBytes("pre", Packet(Writer().Append(change).Append(limit).Append(Hex("02 B0 00 00")).bytes),
                                1);

        EXPECT_THAT(WaitUntilTold(), ElementsAre(told));
        // Nothing is waited for here: by the time the loss is told, the messages before it must
        // already have been applied.
        EXPECT_THAT(m_ui.Text("logEdit"), HasSubstr("10:30:00: server state(2)\n"));
        EXPECT_EQ(m_ui.Grid("serverGrid").GetCell(1, 0)->GetBackClr(), QColor(200, 0, 0));
        EXPECT_THAT(m_ui.Rows("serverGrid")[0],
                    ElementsAre("Aurora", testing::_, testing::_, testing::_, testing::_, "777", "TRUE"));
        EXPECT_FALSE(IsMonitorPortOpen());
    }
}

TEST_F(ServerWindowTest, HeldMonitorConnectionsNeitherStopTheWindowNorKeepThePortOpen)
{
    OpenServers();
    // Both ends of a connection belong to this process, so 30 would take 60 descriptors. The limit
    // allows 45 more: 30 for the test's own ends and 15 for the monitor's and whatever else is
    // opened. That suffices only if the monitor lets old clients go.
    constexpr int HELD = 30;
    // Fewer descriptors than both ends of the held connections would take.
    const DescriptorLimit limit(HELD + 15);
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int each = 0; each < HELD; ++each)
    {
        ASSERT_TRUE(Connects(*held.emplace_back(std::make_unique<QTcpSocket>()))) << each;
        QCoreApplication::processEvents(); // The backlog holds only one.
    }
    const auto openOnes = [&] {
        std::vector<int> open;
        for (int each = 0; each < HELD; ++each)
            if (held[each]->state() == QAbstractSocket::ConnectedState)
                open.push_back(each);
        return open;
    };
    // The newest are kept.
    std::vector<int> newest(CZantheMonitor::MAX_CLIENTS);
    // The connections were made in the order of their indices, so the survivors are HELD -
    // MAX_CLIENTS up to HELD - 1.
    std::iota(newest.begin(), newest.end(), HELD - static_cast<int>(CZantheMonitor::MAX_CLIENTS));
    EXPECT_TRUE(WaitFor([&] { return openOnes() == newest; })) << testing::PrintToString(openOnes());

    // Without this, the request that was sent when the window opened would satisfy the wait below.
    ForgetCalls();
    m_ui.Click("refreshButton");
    EXPECT_EQ(WaitForMessage(T_PA_ADMIN_GET_SERVER_INFO), Hex("0B B0"));
    // Only an event loop that still turns fires a timer, and one that is not held up fires it soon; a paint, or a
    // click, would pass while it is stuck.
    bool fired = false;
    QElapsedTimer since;
    since.start();
    QTimer::singleShot(0, m_ui.Window(), [&fired] { fired = true; });
    EXPECT_TRUE(WaitFor([&] { return fired; }));
    EXPECT_LT(since.elapsed(), 1000);
    EXPECT_TRUE(IsMonitorPortOpen());

    // The clients still held must not keep the listening port open once the alarm is raised.
    m_sandbox.ReportStateChange("field2", 2);
    ASSERT_TRUE(WaitForLog("server state(2)\n"));
    EXPECT_FALSE(IsMonitorPortOpen());
}

TEST_F(ServerWindowTest, ClosesWhenAServerRefusesItsLogin)
{
    struct Case
    {
        const char* server;
        int connection; ///< The login window holds the first to the PreServer.
        const char* refusal;
        const char* told;
    };
    // A login answer has the low byte 01 from every server; the high byte tells the kinds apart,
    // B0 for the PreServer, B1 for an IMServer and B2 for a FieldServer. Only zeros follow it in a
    // refusal.
    for (const Case& each :
         {Case{"pre", 1, "01 B0  00 00  00000000000000000000  00 00 00 00", "Fail PreServer3 certification!!"},
          Case{"im2", 0, "01 B1  00 00", "Fail IMServer certification!!"},
          Case{"field1", 0, "01 B2  00 00", "Fail FieldServer certification!!"}})
    {
        OpenServers();
        m_sandbox.SendPayload(each.server, Hex(each.refusal), each.connection);
        EXPECT_THAT(WaitUntilTold(), ElementsAre(each.told));
        EXPECT_FALSE(m_ui.IsOpen()) << each.server;
        EXPECT_TRUE(MainWindow().isVisible());
    }
}

TEST_F(ServerWindowTest, IsEndedByAMessageTypeThatNoServerSends)
{
    for (const auto& [server, connection] : {std::pair("pre", 1), {"im1", 0}, {"field2", 0}})
    {
        OpenServers();
        const int connections = m_sandbox.ConnectionCount(server);
        m_sandbox.SendPayload(server, Hex("03 B0"), connection);
        EXPECT_THAT(WaitUntilTold(),
                    ElementsAre("[WinSocket Error]Unhandled Message Type: T_PA_ADMIN_GET_ACCOUNT_INFO(0XB003)\n"));
        EXPECT_FALSE(m_ui.IsOpen()) << server;
        // Exactly one connection goes away. For the PreServer that leaves the login window's own,
        // which must outlast this window.
        EXPECT_TRUE(WaitFor([&, &server = server] { return m_sandbox.ConnectionCount(server) == connections - 1; }))
            << server;
        EXPECT_TRUE(MainWindow().isVisible());
    }
}

TEST_F(ServerWindowTest, TriesAgainAtEachReportToReachAServerThatCannotBeReached)
{
    OpenServers();
    std::vector<std::uint8_t> report = Hex("0C B0  01 00 00 00  41 00");
    report.resize(6 + 84);
    // Offsets 44 and 68 hold the states of the group's two servers. Normal states make the window
    // try to connect to both, and with no address both attempts fail.
    report[6 + 44] = report[6 + 68] = SERVER_STATE_NORMAL; // At an address that is empty.
    // The second round must complain just like the first: a failed attempt is not remembered, so
    // the same report leads to a new one.
    for (int round = 1; round <= 2; ++round)
    {
        m_sandbox.SendPayload("pre", report, 1);
        EXPECT_THAT(WaitUntilTold(), ElementsAre("IM Server is not executed.", "Field Server is not executed."))
            << round;
    }
    EXPECT_TRUE(m_ui.IsOpen());
    EXPECT_THAT(m_ui.ColumnOf("serverGrid", 0), ElementsAre("Aurora", "", "Borealis", "", "A", ""));
}

TEST_F(ServerWindowTest, CanBeReplacedAgainAndAgainDuringRefreshesAndKeepAlives)
{
    m_settings.refreshInterval = m_settings.keepAliveInterval = std::chrono::milliseconds(1);
    for (int round = 0; round < 10; ++round)
    {
        ForgetCalls();
        m_ui = Open("serverManagementButton");
        // The third message of each type shows that the refresh and keep-alive timers are running
        // when the window is ended or replaced.
        for (const MessageType type : {T_IA_ADMIN_GET_SERVER_INFO, T_IC_CONNECT_ALIVE, T_FC_CONNECT_ALIVE})
            WaitForMessage(type, 3);
        // Even rounds end the window before the next is opened; odd ones leave it open, so that it
        // is replaced while its timers still fire.
        if (round % 2 == 0)
            m_ui.Click("cancelButton");
    }
}

TEST(ZantheMonitor, ForgetsClientsThatLeaveOrSpeak)
{
    const std::uint16_t port = FreePort();
    const auto monitor = MakeSocket<CZantheMonitor>(port);
    ASSERT_TRUE(monitor->InitZantheMonitor());
    EXPECT_FALSE(monitor->InitZantheMonitor());
    // In the second round the client sends something and stays connected, so there it is the
    // monitor that lets go.
    for (const bool speaks : {false, true})
    {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(WaitFor([&] { return monitor->GetClientCount() == 1; }));
        if (speaks)
            client.write("GET / HTTP/1.0\r\n");
        else
            client.close();
        EXPECT_TRUE(WaitFor([&] { return monitor->GetClientCount() == 0; }));
    }
}

TEST(ZantheMonitor, RestsWhileItCannotTakeAConnection)
{
    const std::uint16_t port = FreePort();
    const auto monitor = MakeSocket<CZantheMonitor>(port);
    ASSERT_TRUE(monitor->InitZantheMonitor());
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(client.waitForConnected()); // Only the system has taken it so far.
    // UndefinedBehaviorSanitizer looks at a type's first use through a pipe, which the limit would refuse: it would
    // take the release and the deletion of the socket that could not be accepted for calls on no object.
    MakeSocket<CZantheMonitor>(port).reset();
    // The socket's deletion is a posted event. Delivering it here keeps it from running later,
    // under the limit.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    {
        // With no descriptor to spare, accepting fails for as long as this object lives, while the
        // connection stays pending.
        const DescriptorLimit none(0);
        // A spin shows only as time spent: the monitor is told again and again of a connection that it cannot take.
        const std::chrono::nanoseconds before = ThreadCpuTime();
        QTest::qWait(300);
        EXPECT_LT(ThreadCpuTime() - before, std::chrono::milliseconds(100));
        EXPECT_EQ(monitor->GetClientCount(), 0);
    }
    // The client does nothing new, so the monitor has to try again by itself once descriptors are
    // to be had.
    EXPECT_TRUE(WaitFor([&] { return monitor->GetClientCount() == 1; }));
}

TEST(Notices, TravelInPiecesOfWholeCharacters)
{
    const std::string han = "\xC7\xD1"; // Two bytes in the game's code page.
    // A piece holds at most 99 bytes and never half a character. 97 + 2 fits exactly; after 98 the
    // character would be split, so the piece ends at 98 and the next starts with it, which gives
    // 98 and 2, or 98 and 2 + 97 = 99. An empty text gives no piece.
    const std::vector<std::pair<std::string, std::vector<std::size_t>>> cases{
        {"", {}},
        {std::string(99, 'a'), {99}},
        {std::string(100, 'a'), {99, 1}},
        {std::string(199, 'a'), {99, 99, 1}},
        {std::string(97, 'a') + han, {99}},
        {std::string(98, 'a') + han, {98, 2}},
        {std::string(98, 'a') + han + std::string(97, 'b'), {98, 99}},
    };
    for (const auto& [text, sizes] : cases)
    {
        std::vector<std::size_t> pieces;
        for (const std::string_view piece : SplitNotice(text))
            pieces.push_back(piece.size());
        EXPECT_EQ(pieces, sizes) << text.size();
    }
    // The length byte counts the end mark: 03 for two letters and a zero.
    EXPECT_EQ(MakeNoticeMessage("ab"),
              Hex("05 B1  41 64 6D 69 6E 69 73 74 72 61 74 6F 72 00 00 00 00 00 00 00  03  61 62 00"));
}

TEST(HistoryComboBox, OffersTheNewestFirstAndEachTextOnce)
{
    CHistoryComboBox box("box");
    const auto entries = [&box] {
        std::vector<std::string> texts;
        for (int i = 0; i < box.count(); ++i)
            texts.push_back(box.itemText(i).toStdString());
        return texts;
    };
    // The stored list runs from oldest to newest, so it is shown reversed, and the empty entry
    // between the two semicolons is dropped.
    box.LoadHistory("", "one;two;;three", false);
    EXPECT_THAT(entries(), ElementsAre("three", "two", "one"));
    EXPECT_EQ(box.currentText(), "");

    // A text that is already listed is neither added again nor moved to the front.
    box.AddAndSelect("two");
    EXPECT_THAT(entries(), ElementsAre("three", "two", "one"));
    // The semicolon separates entries, so its parts are added as well: first a, then b, then the
    // whole text, which ends up on top and selected.
    box.AddAndSelect("a;b");
    EXPECT_THAT(entries(), ElementsAre("a;b", "b", "a", "three", "two", "one"));
    EXPECT_EQ(box.currentText(), "a;b");

    // Loading replaces the old entries. Reversed, these would read a, c, b; with true they come
    // sorted. The selected text stands first, and "B" and "b" count as different.
    box.LoadHistory("B", "b;c;a", true);
    EXPECT_THAT(entries(), ElementsAre("B", "a", "b", "c"));
    EXPECT_EQ(box.currentText(), "B");
}
