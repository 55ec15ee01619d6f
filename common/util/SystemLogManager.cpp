#include "common/util/SystemLogManager.h"

#include "common/util/Platform.h"

#include <QDateTime>
#include <fmt/chrono.h>

#include <cerrno>
#include <filesystem>

CSystemLogManager g_SystemLogManager;

namespace
{

constexpr std::size_t MAX_LOG_NAME = 511;
constexpr std::size_t MAX_TEXT = 1005;
constexpr std::size_t INDENT = 18;
constexpr qint64 ROLL_OVER_BYTES = 10 * 1024 * 1024;

std::string TimePrefix()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QTime time = now.time();
    return Format("%02d-%02d %02d:%02d:%02d.%03d|", now.date().month(), now.date().day(), time.hour(), time.minute(),
                  time.second(), time.msec());
}

std::string HeaderLine(int filesCreated)
{
    // Only the game's server processes have a build time to name here.
    const std::uint64_t seconds = platform::TickCount() / 1000;
    return Format(
        "[Notify] elapsed time after turn on !! %2dDay %2dh:%2dm:%2ds LogFileCreateCount(%2d) ServerCreateTime[%s]\r\n",
        seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60, filesCreated, "ERROR");
}

} // namespace

CSystemLogManager::CSystemLogManager(ErrorReporter reportError) : m_reportError(std::move(reportError)) {}

CSystemLogManager::~CSystemLogManager()
{
    CloseFile();
}

bool CSystemLogManager::InitLogManager(const std::string& logName)
{
    std::unique_lock lock(m_lock);
    if (logName.empty() || logName.size() > MAX_LOG_NAME || m_file.isOpen())
        return false;
    const std::string error = OpenFile(logName, "./resultLog/");
    return error.empty() || Report(lock, error);
}

bool CSystemLogManager::WriteSystemLog(std::string_view text, bool timePrefix)
{
    const std::string line =
        text.size() > MAX_TEXT ? std::string(text.substr(0, MAX_TEXT - 3)) + "$\r\n" : std::string(text);

    std::unique_lock lock(m_lock);
    if (!m_file.isOpen())
    {
        DebugOutPrintf("\r\nCSystemLogManager::WriteSystemLog error, m_hFile[0x%X] StringSize[%d]\n", m_file.handle(),
                       line.size());
        return false;
    }
    if (!timePrefix)
        return Append(std::string(INDENT, ' ') + line);

    if (m_file.size() > ROLL_OVER_BYTES)
        if (const std::string error = ReopenFile(); !error.empty())
            return Report(lock, error);
    return Append(TimePrefix() + line);
}

void CSystemLogManager::CloseFile()
{
    const std::scoped_lock lock(m_lock);
    if (m_file.isOpen() && m_file.size() == 0)
        m_file.remove();
    m_file.close();
}

std::string CSystemLogManager::OpenFile(const std::string& logName, const std::string& directory)
{
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error)
        return Format(
            "[ERROR] CSystemLogManager::OpenFile_ CreateDirectory_ error, LastError[%d] FileName[%s] Directory[%s]\r\n",
            error.value(), logName, directory);

    m_logName = logName;
    m_directory = directory;
    const std::string time = fmt::format("{:%Y%m%d_%H%M%S.log}", platform::LocalTime(std::time(nullptr)));
    const std::string path = Format("%s%s_%s", directory, logName, time);
    m_file.setFileName(QString::fromStdString(path));
    if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) &&
        Append(TimePrefix() + HeaderLine(++m_filesCreated)))
        return {};

    const int lastError = errno;
    CloseFile();
    return Format("[ERROR] CSystemLogManager::OpenFile_ CreateFile_ error, LastError[%d] OpenFileName[%s]\r\n",
                  lastError, path);
}

std::string CSystemLogManager::ReopenFile()
{
    CloseFile();
    return OpenFile(m_logName, m_directory);
}

bool CSystemLogManager::Append(const std::string& line)
{
    return m_file.write(line.data(), std::ssize(line)) == std::ssize(line);
}

bool CSystemLogManager::Report(std::unique_lock<std::recursive_mutex>& lock, const std::string& error) const
{
    lock.unlock();
    m_reportError(error);
    return false;
}
