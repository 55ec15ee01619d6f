#include "shell/login/VornAdminToolButtonDlg.h"

#include "shell/login/PWDDlg.h"
#include "shell/login/VornAdminToolDlg.h"

#include <QDir>
#include <QProcess>
#include <QScrollBar>
#include <QWheelEvent>

namespace
{

using enum CVornAdminToolButtonDlg::Access;

enum Guard
{
    Unguarded,
    AsksPassword,
};

struct ToolButton
{
    const char* name;
    const char* caption;
    Tool tool;
    CVornAdminToolButtonDlg::Access access;
    Guard guard = Unguarded;
};

constexpr ToolButton TOOL_BUTTONS[] = {
    {"userManagementButton", "User Management", Tool::UserManagement, LoggedIn, AsksPassword},
    {"guildManagementButton", "Guild Management", Tool::GuildManagement, MoreThanMonitor},
    {"logManagementButton", "Log Management", Tool::LogManagement, MoreThanMonitor, AsksPassword},
    {"happyHourEventButton", "Happy Hour Event", Tool::HappyHourEvent, MoreThanMonitor, AsksPassword},
    {"itemEventButton", "Item Event", Tool::ItemEvent, MoreThanMonitor},
    {"monthlyArmorButton", "Monthly Armor", Tool::MonthlyArmor, LoggedIn},
    {"eventMonsterButton", "Event Monster", Tool::EventMonster, MoreThanMonitor},
    {"statisticsMoneyButton", "Statistics money", Tool::StatisticsMoney, MoreThanMonitor},
    {"serverManagementButton", "Server Management", Tool::ServerManagement, MoreThanMonitor, AsksPassword},
    {"autoNoticesButton", "Auto Notices", Tool::AutoNotices, MoreThanMonitor},
    {"worldRankingButton", "World Ranking", Tool::WorldRanking, MoreThanMonitor},
    {"petitionSystemButton", "Petition System", Tool::PetitionSystem, MoreThanMonitor},
    {"strategyPointButton", "StrategyPoint Manager", Tool::StrategyPoint, MoreThanMonitor},
    {"outPostButton", "OutPost Manager", Tool::OutPost, MoreThanMonitor},
    {"cashShopButton", "Cash Shop", Tool::CashShop, MoreThanMonitor},
    {"wpShopButton", "WP Shop", Tool::WPShop, MoreThanMonitor},
    {"experienceViewerButton", "Experience Viewer", Tool::ExperienceViewer, Anybody},
    {"encryptionButton", "DV Encryption", Tool::Encryption, Anybody},
};

constexpr int BUTTON_HEIGHT = 36;
constexpr int MIN_SCROLL_STEP = 5;
constexpr int LINES_IN_RANGE = 20;
constexpr int PAGES_IN_RANGE = 10;
constexpr int WHEEL_STEP = 20;

} // namespace

CVornAdminToolButtonDlg::CVornAdminToolButtonDlg(CVornAdminToolDlg& login) : m_login(login)
{
    std::vector<LayoutItem> buttons;
    for (const ToolButton& entry : TOOL_BUTTONS)
    {
        const auto open = [this, &entry] {
            if (entry.guard == Unguarded || CheckPassword())
                m_login.OpenTool(entry.tool);
        };
        buttons.emplace_back(Add(Button(entry.name, entry.caption, open), entry.access));
    }
    buttons.emplace_back(
        Add(Button("infinityResetButton", "IF Init data", [this] { OnBnClickedInfinityReset(); }), Anybody));
    buttons.emplace_back(
        Add(Button("screenshotViewerButton", "Screenshot Viewer", OnBnClickedScreenshotViewer), Anybody));

    std::vector<std::vector<LayoutItem>> rows;
    for (std::size_t i = 0; i + 1 < buttons.size(); i += 2)
        rows.push_back({buttons[i], buttons[i + 1]});
    auto* content = new QWidget;
    Column{Form(rows), Stretch{}}.ApplyWithoutMarginsTo(content);

    setWidget(content);
    setWidgetResizable(true);
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setObjectName("toolPanel");

    // The steps are the panel's own, and not Qt's, which would follow the height of the page and the font.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) { OnScrollAction(action); });
    verticalScrollBar()->installEventFilter(this);
}

QSize CVornAdminToolButtonDlg::sizeHint() const
{
    return widget()->sizeHint();
}

void CVornAdminToolButtonDlg::OnScrollAction(int action)
{
    QScrollBar* bar = verticalScrollBar();
    const int line = std::max(bar->maximum() / LINES_IN_RANGE, MIN_SCROLL_STEP);
    const int page = std::max(bar->maximum() / PAGES_IN_RANGE, MIN_SCROLL_STEP);
    int step = 0;
    switch (action)
    {
    case QAbstractSlider::SliderSingleStepAdd: step = line; break;
    case QAbstractSlider::SliderSingleStepSub: step = -line; break;
    case QAbstractSlider::SliderPageStepAdd: step = page; break;
    case QAbstractSlider::SliderPageStepSub: step = -page; break;
    default: return; // The thumb goes where it is dragged.
    }
    // Called before the bar takes its new position, which this replaces.
    bar->setSliderPosition(std::clamp(bar->value() + step, 0, bar->maximum()));
}

void CVornAdminToolButtonDlg::OnMouseWheel(QWheelEvent* event)
{
    const int notches = event->angleDelta().y();
    if (notches == 0)
        return event->ignore();
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(std::clamp(bar->value() + (notches > 0 ? -WHEEL_STEP : WHEEL_STEP), 0, bar->maximum()));
    event->accept();
}

void CVornAdminToolButtonDlg::wheelEvent(QWheelEvent* event)
{
    OnMouseWheel(event);
}

bool CVornAdminToolButtonDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != verticalScrollBar() || event->type() != QEvent::Wheel)
        return QScrollArea::eventFilter(watched, event);
    OnMouseWheel(static_cast<QWheelEvent*>(event));
    return true;
}

QPushButton* CVornAdminToolButtonDlg::Add(QPushButton* button, Access access)
{
    button->setMinimumHeight(BUTTON_HEIGHT);
    m_buttons.emplace_back(button, access);
    return button;
}

void CVornAdminToolButtonDlg::Allow(Access level)
{
    for (const auto& [button, access] : m_buttons)
        button->setEnabled(access <= level);
}

bool CVornAdminToolButtonDlg::CheckPassword()
{
    CPWDDlg dialog(&m_login);
    if (!dialog.DoModal())
        return false;
    if (dialog.GetPassword().isEmpty())
        Tell(this, "Enter your password");
    else if (ToGameText(dialog.GetPassword()) != m_login.GetPassword())
        Tell(this, "Password authentication failed");
    else
        return m_login.IsLoggedIn();
    return false;
}

void CVornAdminToolButtonDlg::OnBnClickedInfinityReset()
{
    const auto hasRight = [this] {
        if (!m_login.IsAdministrator())
            Tell(this, "You don't have permission for this action !!");
        return m_login.IsAdministrator();
    };
    if (!hasRight() || !AskOkCancel(this, "If you want to update, you must restart FieldServer") ||
        !AskOkCancel(this, "Do you want to initialize all Infinity belonging information of the server?") ||
        !hasRight())
        return;

    const CWaitCursor wait;
    CODBCStatement db;
    if (!db.Init(m_login.GetSettings().deployment.odbc, m_login.GetServerGroupInfo().database))
        return m_login.EndWithMessage("Cannot connect to the database.");
    const bool done = db.Call("{call dbo.vorn_Reset_All_InfinityImpute}").Succeeded();
    Tell(this, done ? "Success !!" : "Infinity Initialize error !!");
}

void CVornAdminToolButtonDlg::OnBnClickedScreenshotViewer()
{
    // By its whole path, so that no other program of that name is started.
    QProcess::startDetached(QDir::current().absoluteFilePath("Glimview.exe"), {});
}
