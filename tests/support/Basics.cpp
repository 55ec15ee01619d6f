/*
 * Gives tests their helpers for waiting, text and files, and objects that change the state of the
 * whole process while they live. The constructors switch the current folder, the time zone or Qt's
 * message handler, and the destructors switch them back. As that state is shared, objects of one
 * kind with overlapping lives must end in reverse order.
 */
#include "tests/support/Basics.h"

#include "common/text/CodePage.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSettings>
#include <QTest>

#include <cstdlib>
#include <ctime>

namespace
{

// Guards g_debugText, as Qt calls the message handler on whichever thread logs.
std::mutex g_debugLock;
std::string g_debugText;

} // namespace

bool WaitFor(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(std::chrono::seconds(10));
    while (!condition())
    {
        if (deadline.hasExpired())
            return false;
        // Spins the event loop for a moment, so that timers and socket events that the condition
        // depends on can run.
        QTest::qWait(1);
    }
    return true;
}

std::string GameText(const std::string& utf8)
{
    return ToGameText(QString::fromStdString(utf8)).value();
}

std::vector<std::uint8_t> Hex(const char* digits)
{
    // fromHex skips characters that are no hex digits, so spaces may separate the bytes.
    const QByteArray bytes = QByteArray::fromHex(digits);
    return {bytes.begin(), bytes.end()};
}

std::string ReadFile(const QString& path)
{
    QFile file(path);
    // A fatal assertion needs a void function, so a file that does not open is noted here and
    // reads as empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

void WriteFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes.data(), std::ssize(bytes));
}

CScratchFolder::CScratchFolder() : m_before(QDir::currentPath())
{
    QDir::setCurrent(Path());
    QCoreApplication::setOrganizationName("Quorrin");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Path());
    // Where the client reads and writes the profile itself.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Path()));
}

CScratchFolder::~CScratchFolder()
{
    // Runs before m_folder is destroyed and deletes the folder, so the process does not stay in a
    // removed directory.
    QDir::setCurrent(m_before);
}

CFixedTimeZone::CFixedTimeZone(const char* zone)
{
    // An unset TZ is kept apart from an empty one, as the C library treats them differently:
    // m_before stays without a value, and the destructor unsets the variable.
    if (const char* before = std::getenv("TZ"))
        m_before = before;
    ::setenv("TZ", zone, 1);
    ::tzset();
}

CFixedTimeZone::~CFixedTimeZone()
{
    if (m_before)
        ::setenv("TZ", m_before->c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

CDebugCapture::CDebugCapture()
{
    QLoggingCategory::setFilterRules("vorn.*=true");
    // Qt takes a plain function pointer here, so the lambda cannot capture the object, and the
    // text lives in a global.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        const std::scoped_lock lock(g_debugLock);
        g_debugText += text.toStdString() + '\n';
    });
}

CDebugCapture::~CDebugCapture()
{
    // The null handler brings Qt's own back. The text is cleared after that, so the next capture
    // starts empty.
    qInstallMessageHandler(nullptr);
    QLoggingCategory::setFilterRules({});
    const std::scoped_lock lock(g_debugLock);
    g_debugText.clear();
}

std::string CDebugCapture::Text() const
{
    const std::scoped_lock lock(g_debugLock);
    return g_debugText;
}
