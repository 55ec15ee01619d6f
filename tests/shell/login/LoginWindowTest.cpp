#include "tests/support/ToolTest.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QWheelEvent>

#include <sys/stat.h>
#include <unistd.h>

using testing::AllOf;
using testing::EndsWith;
using testing::UnorderedElementsAre;

namespace
{

class LoginWindowTest : public ToolTest
{
protected:
    Ui Connect(const std::string& name, const std::string& password)
    {
        const Ui login = StartClient();
        login.Type("loginIdEdit", name);
        login.Type("passwordEdit", password);
        login.Click("connectButton");
        return login;
    }
};

} // namespace

TEST_F(LoginWindowTest, ThePanelFollowsTheAuthorityWord)
{
    const Ui login = StartClient();
    const auto beforeLogin = UnorderedElementsAre("Connect", "End", "Secret BTN", "Experience Viewer", "DV Encryption",
                                                  "IF Init data", "Screenshot Viewer");
    EXPECT_THAT(login.EnabledButtons(), beforeLogin);
    const auto& management = login.Find<CGroupBox>("managementGroup");
    const auto& loginId = login.Find<QLineEdit>("loginIdEdit");
    const QColor white = loginId.palette().color(QPalette::Base);
    EXPECT_FALSE(management.IsCaptionEnabled());
    login.Click("secretButton");
    EXPECT_THAT(Told(), ElementsAre("disconnected from PreServer !!"));

    LogIn("monitor");
    EXPECT_THAT(login.EnabledButtons(),
                UnorderedElementsAre("Disconnect", "End", "Secret BTN", "Experience Viewer", "DV Encryption",
                                     "IF Init data", "Screenshot Viewer", "User Management", "Monthly Armor"));
    EXPECT_TRUE(management.IsCaptionEnabled());
    for (const char* field : {"loginIdEdit", "passwordEdit"})
    {
        EXPECT_TRUE(login.Find<QLineEdit>(field).isReadOnly());
        EXPECT_EQ(login.Find<QLineEdit>(field).palette().color(QPalette::Base),
                  login.Window()->palette().color(QPalette::Window));
    }
    Sql("UPDATE td_Account SET AccountType = 640 WHERE AccountName = 'monitor'");
    LogIn("monitor");
    EXPECT_THAT(login.EnabledButtons(), SizeIs(23));

    const Ui users = Open("userManagementButton");
    login.PressKey(Qt::Key_Escape);
    login.Click("disconnectButton");
    EXPECT_FALSE(users.Window());
    EXPECT_THAT(login.EnabledButtons(), beforeLogin);
    EXPECT_FALSE(management.IsCaptionEnabled());
    EXPECT_FALSE(loginId.isReadOnly());
    EXPECT_EQ(loginId.palette().color(QPalette::Base), white);
}

TEST_F(LoginWindowTest, ARefusedLoginEndsTheProgram)
{
    Connect("", "");
    Connect("admin", "");
    EXPECT_THAT(Told(), ElementsAre("Enter log in name", "Enter your password"));

    // Cut to the 19 bytes that the message carries, the name would log in as another operator.
    Connect("abcdefghijklmnopqrst", "pw");
    EXPECT_THAT(Told(), ElementsAre(HasSubstr("The log in name abcdefghijklmnopqrst has 20 bytes, more than the 19")));
    EXPECT_THAT(Received(T_PA_ADMIN_CONNECT), IsEmpty());

    const Ui login = Connect("abcdefghijklmnopqrs", "pw");
    EXPECT_THAT(WaitUntilTold(), ElementsAre("Fail PreServer1 certification!!"));
    EXPECT_FALSE(login.IsOpen());
    EXPECT_EQ(WaitForMessage(T_PA_ADMIN_CONNECT),
              Hex("00 B0  61 62 63 64 65 66 67 68 69 6A 6B 6C 6D 6E 6F 70 71 72 73 00"
                  "70 77 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00"));
}

TEST_F(LoginWindowTest, WhatThePreServerDoesCanEndTheProgram)
{
    const std::vector<std::pair<const char*, const char*>> cases{
        {"00 FE 00 00 00 24 000000000000000000000000 00 00 00 00", "ERROR: corresponding protocol does not exist."},
        {"00 FE 00 00 12 24 000000000000000000000000 01 00 00 00 41", "ERROR: ERR_PROTOCOL_NOT_LOGINED(0X2412)"},
        {"03 B0", "[WinSocket Error]Unhandled Message Type: T_PA_ADMIN_GET_ACCOUNT_INFO(0XB003)\n"},
        {"", "Socket closed by PreServer !!"},
    };
    for (const auto& [payload, told] : cases)
    {
        const Ui login = LogIn();
        if (*payload)
            m_sandbox.SendPayload("pre", Hex(payload));
        m_sandbox.CloseConnections("pre");
        EXPECT_THAT(WaitUntilTold(), ElementsAre(told));
        EXPECT_FALSE(login.IsOpen());
        StopClient();
    }
}

TEST_F(LoginWindowTest, WhatMakesNoSenseEndsTheLinkAsTheServersCloseDoes)
{
    const std::vector<std::pair<const char*, bool>> cases{
        {"FF FF 00 00", false},                 // A body longer than any packet.
        {"05 00 80 00  01 02 03 04 05", false}, // Scrambled, and damaged.
        {"01 B0 80 00", true},                  // A message cut short.
        {"0C B0 FF FF FF 7F", true},            // A count of servers that no payload holds.
        {"0C B0 FF FF FF FF", true},            // And a negative one.
    };
    for (const auto& [bytes, inPacket] : cases)
    {
        SCOPED_TRACE(bytes);
        const Ui login = LogIn();
        if (inPacket)
            m_sandbox.SendPayload("pre", Hex(bytes));
        else
            m_sandbox.SendBytes("pre", Hex(bytes));
        EXPECT_THAT(WaitUntilTold(), ElementsAre("Socket closed by PreServer !!"));
        EXPECT_FALSE(login.IsOpen());
        StopClient();
    }
}

TEST_F(LoginWindowTest, AFailedConnectIsClearedByTheNextPress)
{
    m_settings.preServerPort = 1;
    const Ui login = Connect("admin", "admin");
    EXPECT_THAT(WaitUntilTold(), ElementsAre("Can not connect to the PreServer !!"));
    login.Click("connectButton");
    EXPECT_THAT(Told(), ElementsAre("Aready Connecting !!"));
    login.Click("connectButton");
    EXPECT_THAT(WaitUntilTold(), ElementsAre("Can not connect to the PreServer !!"));

    StopClient();
    m_settings.deployment.serverGroups[0].preServerAddress = "";
    EXPECT_FALSE(Connect("admin", "admin").IsOpen());
    EXPECT_THAT(Told(), ElementsAre("Pre Server is not executed."));
}

TEST_F(LoginWindowTest, StartsWithoutItsFiles)
{
    m_settings.deployment = LoadDeployment("missing.ini");
    QSettings().setValue("Configuration/LanguageType", 2);
    EXPECT_TRUE(Connect("admin", "admin").IsOpen());
    EXPECT_THAT(Told(), ElementsAre(HasSubstr("missing.ini"), StartsWith("Load Localization files fail !!"),
                                    HasSubstr("missing.ini")));
}

TEST_F(LoginWindowTest, StartsAtOnceBesideFilesThatCouldHoldIt)
{
    ASSERT_EQ(::mkfifo("fifo.ini", 0600), 0);
    ASSERT_TRUE(QFile::remove("localization/ti_BuildingNPC.cfg"));
    ASSERT_EQ(::mkfifo("localization/ti_BuildingNPC.cfg", 0600), 0);
    QSettings().setValue("Configuration/LanguageType", 1);
    for (const char* deployment : {"fifo.ini", "/dev/zero"})
    {
        m_settings.deployment = LoadDeployment(deployment);
        StartClient();
        EXPECT_THAT(Told(), ElementsAre(Format("Cannot use the deployment file %s:\nNot a regular file.", deployment),
                                        AllOf(StartsWith("Load Localization files fail !!\n\n Reset Localization files "
                                                         "directory path.\n\n"),
                                              EndsWith("localization/ti_BuildingNPC.cfg: Not a regular file."))));
        StopClient();
    }
}

TEST_F(LoginWindowTest, AProfileThatCannotBeReadIsToldAtTheStartAndNeverWrittenOver)
{
    const QString profile = QSettings().fileName();
    const QByteArray path = QFile::encodeName(profile);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(profile).path()));
    struct Case
    {
        const char* what;
        std::function<void()> arrange;
        const char* reason;
    };
    std::vector<Case> cases = {
        {"a FIFO, which would hold the start", [&] { ASSERT_EQ(::mkfifo(path, 0600), 0); }, "Not a regular file"},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(profile)); }, "Not a regular file"},
        // A regular file that the system refuses to read, whoever asks.
        {"a file whose reading fails", [&] { ASSERT_TRUE(QFile::link("/proc/self/mem", profile)); },
         "Input/output error"},
    };
    if (::geteuid() != 0) // Root reads a file of mode 000 all the same.
        cases.push_back({"a file of mode 000",
                         [&] {
                             WriteFile(profile, "[Configuration]\nServer=Borealis\n");
                             ASSERT_EQ(::chmod(path, 0), 0);
                         },
                         "Permission denied"});
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        test.arrange();
        const QFileInfo before(profile);
        const Ui login = Connect("admin", "admin");
        EXPECT_THAT(Told(), ElementsAre(Format("Cannot use the profile %s:\n%s.", profile.toStdString(), test.reason),
                                        "Can not save the profile settings !!"));
        // Read with the defaults, and left as it was.
        EXPECT_TRUE(WaitFor([this] { return MainWindow().IsLoggedIn(); }));
        const QFileInfo after(profile);
        EXPECT_EQ(after.symLinkTarget(), before.symLinkTarget());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.isFile(), before.isFile());
        if (!before.isSymLink())
        {
            EXPECT_EQ(after.lastModified(), before.lastModified());
        }
        StopClient();
        ::chmod(path, 0600);
        if (!QFile::remove(profile))
            QDir().rmdir(profile);
    }
}

TEST_F(LoginWindowTest, ALanguageWhoseFilesFailedToLoadBecomesTheFirstAtTheNextConnect)
{
    QSettings().setValue("Configuration/LanguageType", 2);
    StartClient();
    EXPECT_THAT(Told(), ElementsAre(StartsWith("Load Localization files fail !!")));
    EXPECT_EQ(QSettings().value("Configuration/LanguageType").toInt(), 2);
    LogIn();
    EXPECT_EQ(QSettings().value("Configuration/LanguageType").toInt(), 0);
}

TEST_F(LoginWindowTest, RemembersTheServerGroupAndKeepsHiddenWindowsAlive)
{
    StartClient().Choose("serverCombo", "Borealis");
    LogIn();
    StopClient();

    m_settings.keepAliveInterval = std::chrono::milliseconds(20);
    EXPECT_EQ(StartClient().Text("serverCombo"), "Borealis");
    Open("userManagementButton").Click("cancelButton");
    EXPECT_EQ(m_sandbox.GetJournal().Calls().back().database, Database::Game2);

    WaitForMessage(T_PA_ADMIN_CONNECT, 3);
    ASSERT_TRUE(WaitFor([this] { return m_sandbox.ConnectionCount("pre") == 2; }));
    ForgetCalls();
    std::set<std::uint16_t> alive;
    EXPECT_TRUE(WaitFor([&] {
        for (const sandbox::Journal::Message& message : m_sandbox.GetJournal().Messages(T_PM_CONNECT_ALIVE))
            if (message.bytes == Hex("03 17"))
                alive.insert(message.peerPort);
        return alive.size() == 2;
    }));
}

TEST_F(LoginWindowTest, AProfileThatCannotBeSavedIsReportedAndStopsNoLogin)
{
    StartClient();
    const QString file = QSettings().fileName();
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    LogIn();
    EXPECT_THAT(Told(), ElementsAre("Can not save the profile settings !!"));
}

TEST_F(LoginWindowTest, AGuardedToolIsReplacedOnlyWithTheRightPassword)
{
    const Ui first = Open("userManagementButton");
    for (const char* password : {"", "ADMIN"})
    {
        OnNextDialog([password](Ui question) {
            question.Type("passwordEdit", password);
            question.Click("okButton");
        });
        StartClient().Click("userManagementButton");
    }
    EXPECT_THAT(Told(), ElementsAre("Enter your password", "Password authentication failed"));
    EXPECT_TRUE(first.IsOpen());
    EXPECT_TRUE(Open("userManagementButton").IsOpen());
    EXPECT_FALSE(first.Window());
}

TEST_F(LoginWindowTest, TheInfinityResetNeedsAnAdministratorAndTwoAnswers)
{
    LogIn("gm").Click("infinityResetButton");
    EXPECT_THAT(Told(), ElementsAre("You don't have permission for this action !!"));

    const Ui login = LogIn();
    Answer({true, false, true, true});
    login.Click("infinityResetButton");
    EXPECT_THAT(Calls(), IsEmpty());
    login.Click("infinityResetButton");
    EXPECT_EQ(Told().back(), "Success !!");
    EXPECT_EQ(SqlValue("SELECT count(*) FROM td_InfinityImpute"), "0");

    StopClient();
    m_settings.deployment.serverGroups[0].database.name = "none";
    Answer({true, true});
    LogIn().Click("infinityResetButton");
    EXPECT_EQ(Told().back(), "Cannot connect to the database.");
    EXPECT_FALSE(MainWindow().isVisible());
}

TEST_F(LoginWindowTest, ARightEndsWithDisconnectEvenUnderAQuestion)
{
    // The reset stays on the panel without a login, so that the authority of the last one must not.
    const Ui login = LogIn();
    login.Click("disconnectButton");
    login.Click("infinityResetButton");
    EXPECT_THAT(Told(), ElementsAre("You don't have permission for this action !!"));

    LogIn();
    Answer({true, true});
    DuringNextBox([&] { login.Click("disconnectButton"); });
    login.Click("infinityResetButton");
    EXPECT_THAT(Told(), ElementsAre("If you want to update, you must restart FieldServer",
                                    "Do you want to initialize all Infinity belonging information of the server?",
                                    "You don't have permission for this action !!"));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(LoginWindowTest, TheScreenshotViewerIsTheOneInTheCurrentFolder)
{
    WriteFile("Glimview.exe", "#!/bin/sh\ntouch started\n");
    QFile::setPermissions("Glimview.exe", QFile::ReadOwner | QFile::ExeOwner);
    StartClient().Click("screenshotViewerButton");
    EXPECT_TRUE(WaitFor([] { return QFile::exists("started"); }));
}

TEST_F(LoginWindowTest, ThePanelScrollsInItsOwnSteps)
{
    const Ui login = StartClient();
    login.Window()->setFixedHeight(467); // As on a small screen.
    QScrollBar& bar = *login.Find<QScrollArea>("toolPanel").verticalScrollBar();
    const int range = bar.maximum();
    ASSERT_GT(range, 0) << "The panel must be taller than its room.";
    const int line = std::max(range / 20, 5);
    const int page = std::max(range / 10, 5);

    const std::vector<std::pair<QAbstractSlider::SliderAction, int>> steps{
        {QAbstractSlider::SliderSingleStepAdd, line}, {QAbstractSlider::SliderPageStepAdd, line + page},
        {QAbstractSlider::SliderSingleStepSub, page}, {QAbstractSlider::SliderPageStepSub, 0},
        {QAbstractSlider::SliderSingleStepSub, 0},
    };
    for (const auto& [action, position] : steps)
    {
        bar.triggerAction(action);
        EXPECT_EQ(bar.value(), position) << action;
    }
    bar.setValue(range - 1);
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar.value(), range);

    // A message of the wheel moves 20 pixels, over the panel, its bar or anywhere else in the window. Sent here
    // to where Qt takes a turn that nothing under the cursor wanted, such as one over a button.
    const auto turn = [](QWidget& over, int degrees) {
        QWheelEvent wheel(QPointF(5, 5), over.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, degrees * 8), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&over, &wheel);
    };
    QWidget& viewport = *login.Find<QScrollArea>("toolPanel").viewport();
    turn(bar, -15);
    EXPECT_EQ(bar.value(), range);
    turn(viewport, 15);
    EXPECT_EQ(bar.value(), range - 20);
    turn(viewport, 1); // A fine wheel's small step is a message too.
    EXPECT_EQ(bar.value(), range - 40);
    turn(bar, 15);
    turn(*login.Window(), 120);
    EXPECT_EQ(bar.value(), range - 80);
    bar.setValue(10);
    turn(*login.Window(), 15);
    EXPECT_EQ(bar.value(), 0);
    turn(viewport, -15);
    EXPECT_EQ(bar.value(), 20);
}
