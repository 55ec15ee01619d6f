#pragma once

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// Texts in tests are UTF-8.
using Texts = std::vector<std::string>;
using TextRows = std::vector<Texts>;

/// Runs the event loop until the condition holds. False after ten seconds.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition);

/// UTF-8 in the game's code page.
std::string GameText(const std::string& utf8);
/// The bytes of a text like "01 B0 ff".
std::vector<std::uint8_t> Hex(const char* digits);

std::string ReadFile(const QString& path);
void WriteFile(const QString& path, const std::string& bytes);

/// An empty folder that is the current one, and holds the operator's profile, for as long as the object lives.
class CScratchFolder
{
public:
    CScratchFolder();
    ~CScratchFolder();

    QString Path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QString m_before;
};

/// Puts the process into a time zone for as long as it lives, whatever the machine's is.
class CFixedTimeZone
{
public:
    /// Summer time from the last Sunday of March, 2:00, to the last Sunday of October, 3:00, as in central Europe.
    static constexpr const char* CENTRAL_EUROPE = "CET-1CEST,M3.5.0,M10.5.0/3";

    explicit CFixedTimeZone(const char* zone);
    ~CFixedTimeZone();
    CFixedTimeZone(const CFixedTimeZone&) = delete;
    CFixedTimeZone& operator=(const CFixedTimeZone&) = delete;

private:
    std::optional<std::string> m_before;
};

/// Collects the debug output for as long as it lives.
class CDebugCapture
{
public:
    CDebugCapture();
    ~CDebugCapture();

    std::string Text() const;
};
