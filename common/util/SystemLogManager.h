#pragma once

#include "common/util/DebugOut.h"

#include <QFile>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

/// A result file: "./resultLog/<name>_<date>_<time>.log", only appended to, and rolled over past 10 MiB.
class CSystemLogManager
{
public:
    /// Told why a file could not be created; never called under the lock.
    using ErrorReporter = std::function<void(const std::string& text)>;

    explicit CSystemLogManager(ErrorReporter reportError = DebugOutString);
    ~CSystemLogManager();

    [[nodiscard]] bool InitLogManager(const std::string& logName);

    /// The text brings its own line end. False unless all of the line reached the file.
    bool WriteSystemLog(std::string_view text, bool timePrefix);

    void CloseFile();

private:
    /// These give the text of their error, or nothing.
    std::string OpenFile(const std::string& logName, const std::string& directory);
    std::string ReopenFile();

    bool Append(const std::string& line);
    bool Report(std::unique_lock<std::recursive_mutex>& lock, const std::string& error) const;

    ErrorReporter m_reportError;
    std::recursive_mutex m_lock;
    QFile m_file;
    std::string m_logName;
    std::string m_directory;
    std::uint8_t m_filesCreated = 0;
};

/// The program-wide log. This program never opens it, so a line written to it only leaves a trace in the debug output.
extern CSystemLogManager g_SystemLogManager;

template <class... Args>
void SystemLogPrintf(FormatText format, const Args&... args)
{
    g_SystemLogManager.WriteSystemLog(Format(format, args...).substr(0, MAX_DEBUG_LINE), true);
}
