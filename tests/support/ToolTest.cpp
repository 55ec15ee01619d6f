/*
 * Runs the real client inside the test process and leads it to the state a test needs. Open logs
 * in if nobody is, LogIn starts the client if it is not running, and StartClient reads m_settings
 * only when it creates the application. Dialogs on the way are worked by the scripts inherited
 * from COperator.
 */
#include "tests/support/ToolTest.h"

ToolTest::~ToolTest()
{
    // Done while the sandbox and the operator, which are base classes, still exist, so boxes shown
    // at shutdown are still handled.
    StopClient();
}

Ui ToolTest::StartClient()
{
    if (!m_app)
    {
        m_app = std::make_unique<CVornAdminToolApp>();
        if (!m_app->InitInstance(m_settings))
            throw std::runtime_error("The client did not start");
    }
    return &MainWindow();
}

void ToolTest::StopClient()
{
    m_app.reset();
    // Objects given to deleteLater() wait for an event loop that may not run again, so their
    // deletion is forced here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Ui ToolTest::LogIn(const std::string& name)
{
    const Ui login = StartClient();
    if (MainWindow().IsLoggedIn())
        login.Click("disconnectButton");
    login.Type("loginIdEdit", name);
    // The sandbox's accounts have their name as password.
    login.Type("passwordEdit", name);
    login.Click("connectButton");
    if (!WaitFor([this] { return MainWindow().IsLoggedIn(); }))
        throw std::runtime_error(name + " could not log in");
    return login;
}

Ui ToolTest::Open(const QString& button)
{
    const Ui login = m_app && MainWindow().IsLoggedIn() ? StartClient() : LogIn();
    const QStringList guarded{"userManagementButton", "logManagementButton", "happyHourEventButton",
                              "serverManagementButton"};
    // These buttons ask for the password first, so its script goes ahead of any that the test has
    // queued for the tool itself.
    if (guarded.contains(button))
        OnNextDialog(
            [this](Ui question) {
                question.Type("passwordEdit", MainWindow().GetPassword());
                question.Click("okButton");
            },
            true);

    // Remembers what was open, so that only a window the click brought up is returned; one that
    // was already visible gives an empty Ui. QPointer turns null if the click destroys a window.
    QList<QPointer<QDialog>> shownBefore;
    for (QDialog* window : MainWindow().findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        if (window->isVisible())
            shownBefore.append(window);
    login.Click(button);
    for (QDialog* window : MainWindow().findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        if (window->isVisible() && !shownBefore.contains(window))
            return window;
    return {};
}
