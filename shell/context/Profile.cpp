#include "shell/context/Profile.h"

#include "common/util/DebugOut.h"
#include "common/util/Platform.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <array>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

namespace
{

/// The profile holds four short values; no real one comes near this.
constexpr std::size_t MAX_PROFILE_BYTES = 64 * 1024;

constexpr auto GROUP = "Configuration";
constexpr std::array KEYS = {"Server", "LanguageType", "LocalizationDirectory", "AccountNameInput"};

/// The file in which QSettings keeps the operator's settings, in its INI form. It is opened once, as the deployment
/// file is: opened by its path, QSettings would wait for a writer on a FIFO and read a device until memory ran out, and
/// say nothing of a file that it could not read.
QString ProfileFile()
{
    return QString("%1/%2/%3.conf")
        .arg(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
             QCoreApplication::organizationName(), QCoreApplication::applicationName());
}

struct ProfileBytes
{
    QByteArray bytes; ///< Empty when the file is missing.
    QString problem;  ///< Why it cannot be used; empty when it can.
};

ProfileBytes ReadProfileFile(const QString& file)
{
    const platform::FileContents read =
        platform::ReadRegularFile(QFile::encodeName(file).toStdString(), MAX_PROFILE_BYTES);
    if (read)
        return {QByteArray(read.Text().data(), static_cast<qsizetype>(read.Text().size())), {}};
    if (read.Missing())
        return {};
    return {
        {},
        QString("Cannot use the profile %1:\n%2.").arg(file, QString::fromStdString(read.Problem(MAX_PROFILE_BYTES)))};
}

int DigitOf(char c, int base)
{
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    return digit < base ? digit : -1;
}

/// A value as QSettings writes it: quoted where it holds a separator or blanks at its ends, with backslash escapes,
/// and a list where commas stand outside quotes. Gives nothing for a list, which is no text.
std::optional<QString> UnescapedValue(QByteArrayView text)
{
    static constexpr std::string_view NAMED = "a\ab\bf\fn\nr\rt\tv\v\"\"?"
                                              "?''\\\\";
    QString value;
    bool quoted = false;
    bool wasQuoted = false;
    bool isList = false;
    qsizetype at = 0;
    // Blanks at the ends of a value are dropped, but not those that are quoted or escaped.
    qsizetype keep = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
        keep = value.size();
    };
    const auto chopBlanks = [&] {
        if (!wasQuoted)
            while (value.size() > keep && (value.back() == ' ' || value.back() == '\t'))
                value.chop(1);
    };
    skipBlanks();
    while (at < text.size())
    {
        const char c = text[at];
        if (c == '\\')
        {
            if (++at >= text.size())
                break;
            const char next = text[at++];
            if (const auto named = NAMED.find(next); named != std::string_view::npos && named % 2 == 0)
                value += QChar(NAMED[named + 1]);
            else if (next == 'x' || (next >= '0' && next <= '7'))
            {
                // As many digits of the code as follow.
                const int base = next == 'x' ? 16 : 8;
                char16_t code = next == 'x' ? 0 : static_cast<char16_t>(next - '0');
                for (int digit = 0; at < text.size() && (digit = DigitOf(text[at], base)) >= 0; ++at)
                    code = static_cast<char16_t>(code * base + digit);
                value += QChar(code);
            }
            keep = value.size();
        }
        else if (c == '"')
        {
            ++at;
            wasQuoted = true;
            quoted = !quoted;
            if (!quoted)
                skipBlanks();
        }
        else if (c == ',' && !quoted)
        {
            isList = true;
            break;
        }
        else if (c == ';' && !quoted)
            break; // A comment.
        else
        {
            qsizetype end = at + 1;
            while (end < text.size() && text[end] != '\\' && text[end] != '"' && text[end] != ',' && text[end] != ';')
                ++end;
            value += QString::fromUtf8(text.sliced(at, end - at));
            at = end;
        }
    }
    chopBlanks();
    if (isList)
        return std::nullopt;
    // QSettings marks a text that begins with @ by a second one, and gives other types in @Type(...).
    if (value.startsWith("@@"))
        return value.mid(1);
    for (const QString type : {"@String(", "@ByteArray("})
        if (value.startsWith(type) && value.endsWith(')'))
            return value.mid(type.size()).chopped(1);
    return value;
}

/// A value the way QSettings writes it, so that it reads it back the same.
QByteArray EscapedValue(QString value)
{
    if (value.startsWith('@'))
        value.prepend('@');
    QByteArray escaped;
    bool needsQuotes = value.startsWith(' ') || value.endsWith(' ');
    bool escapeNextIfHexDigit = false;
    for (qsizetype at = 0; at < value.size(); ++at)
    {
        const char16_t unit = value[at].unicode();
        if (unit == ';' || unit == ',' || unit == '=')
            needsQuotes = true;
        if (escapeNextIfHexDigit && unit < 0x80 && std::isxdigit(unit))
        {
            escaped += "\\x" + QByteArray::number(unit, 16);
            continue;
        }
        escapeNextIfHexDigit = false;
        static constexpr std::string_view NAMED = "\aa\bb\ff\nn\rr\tt\vv\"\"\\\\";
        if (const auto found = NAMED.find(static_cast<char>(unit));
            unit < 0x80 && found != std::string_view::npos && found % 2 == 0)
            escaped += QByteArray("\\") + NAMED[found + 1];
        else if (unit <= 0x1F)
        {
            escaped += "\\x" + QByteArray::number(unit, 16);
            escapeNextIfHexDigit = true;
        }
        else
        {
            // A pair of surrogates is one character.
            const qsizetype length = value[at].isHighSurrogate() && at + 1 < value.size() ? 2 : 1;
            escaped += value.mid(at, length).toUtf8();
            at += length - 1;
        }
    }
    return needsQuotes ? '"' + escaped + '"' : escaped;
}

struct Line
{
    QByteArray text;
    QByteArray group; ///< The group that it stands in, or that it opens.
    QByteArray key;   ///< Empty for a group, a comment or a blank line.
};

std::vector<Line> ReadLines(const QByteArray& bytes)
{
    std::vector<Line> lines;
    QByteArray group;
    // QSettings passes over a mark of UTF-8 at the start.
    const QByteArray unmarked = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    // A line ends at a line feed, a carriage return, or both.
    QByteArrayList texts;
    for (qsizetype start = 0, at = 0;; ++at)
    {
        if (at == unmarked.size() || unmarked[at] == '\n' || unmarked[at] == '\r')
        {
            texts.append(unmarked.sliced(start, at - start));
            if (at == unmarked.size())
                break;
            if (unmarked[at] == '\r' && at + 1 < unmarked.size() && unmarked[at + 1] == '\n')
                ++at;
            start = at + 1;
        }
    }
    for (const QByteArray& text : texts)
    {
        const QByteArray trimmed = text.trimmed();
        Line& line = lines.emplace_back(Line{text, group, {}});
        if (trimmed.startsWith('[') && trimmed.endsWith(']'))
            line.group = group = trimmed.mid(1, trimmed.size() - 2).trimmed();
        else if (const qsizetype equals = trimmed.indexOf('='); equals > 0 && !trimmed.startsWith(';'))
            line.key = trimmed.left(equals).trimmed();
    }
    if (!lines.empty() && lines.back().text.isEmpty())
        lines.pop_back(); // After the last newline.
    return lines;
}

std::optional<QString> ValueOf(const std::vector<Line>& lines, const char* key)
{
    std::optional<QString> value;
    for (const Line& line : lines)
        if (line.group == GROUP && line.key == key)
            value = UnescapedValue(QByteArrayView(line.text).sliced(line.text.indexOf('=') + 1));
    return value;
}

/// The file with the four values set, and every other line kept as it was.
QByteArray WithValues(std::vector<Line> lines, const std::array<QString, KEYS.size()>& values)
{
    const auto valueLine = [&](std::size_t i) { return QByteArray(KEYS[i]) + '=' + EscapedValue(values[i]); };
    std::array<bool, KEYS.size()> written{};
    std::optional<std::size_t> groupEnd;
    for (std::size_t at = 0; at < lines.size(); ++at)
    {
        Line& line = lines[at];
        if (line.group != GROUP)
            continue;
        groupEnd = at + 1;
        for (std::size_t i = 0; i < KEYS.size(); ++i)
            if (line.key == KEYS[i])
            {
                line.text = written[i] ? QByteArray() : valueLine(i);
                written[i] = true;
            }
    }
    if (!groupEnd)
    {
        if (!lines.empty() && !lines.back().text.trimmed().isEmpty())
            lines.push_back({});
        lines.push_back({'[' + QByteArray(GROUP) + ']', GROUP, {}});
        groupEnd = lines.size();
    }
    // After the group's last value, not after the blank lines that follow it.
    while (*groupEnd > 0 && lines[*groupEnd - 1].key.isEmpty() && lines[*groupEnd - 1].text.trimmed().isEmpty())
        --*groupEnd;
    std::vector<Line> added;
    for (std::size_t i = 0; i < KEYS.size(); ++i)
        if (!written[i])
            added.push_back({valueLine(i), GROUP, KEYS[i]});
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*groupEnd), added.begin(), added.end());

    QByteArray bytes;
    for (const Line& line : lines)
        bytes += line.text + '\n';
    return bytes;
}

} // namespace

void CProfile::ReadProfileSettings()
{
    // The values stay as they were, the defaults at the start.
    const QString file = ProfileFile();
    const ProfileBytes read = ReadProfileFile(file);
    m_problem = read.problem;
    if (!m_problem.isEmpty())
        return;
    const std::vector<Line> lines = ReadLines(read.bytes);
    m_strServerName = ValueOf(lines, "Server").value_or(QString());
    bool isNumber = false;
    m_nLanguageType = ValueOf(lines, "LanguageType").value_or(QString()).toInt(&isNumber);
    if (!isNumber)
        m_nLanguageType = 0;
    m_strLocalizationDirectory = ValueOf(lines, "LocalizationDirectory").value_or("./localization");
    m_strAccountNameInput = ValueOf(lines, "AccountNameInput").value_or(QString());
}

bool CProfile::WriteProfileSettings() const
{
    const QString file = ProfileFile();
    // Values that did not load are not written over those that are stored.
    if (!m_problem.isEmpty())
    {
        DebugOutPrintf("[Error] The profile is not written, since it could not be read: %s\r\n",
                       m_problem.toStdString());
        return false;
    }
    // Read again, so that what others keep in it stays, and a file that has become unusable is not written over.
    const ProfileBytes read = ReadProfileFile(file);
    if (!read.problem.isEmpty())
    {
        DebugOutPrintf("[Error] The profile cannot be written: %s\r\n", read.problem.toStdString());
        return false;
    }
    const QByteArray bytes = WithValues(ReadLines(read.bytes), {m_strServerName, QString::number(m_nLanguageType),
                                                                m_strLocalizationDirectory, m_strAccountNameInput});
    // Written beside it and renamed over it, so that the file is never opened by its name.
    QSaveFile save(file);
    if (QDir().mkpath(QFileInfo(file).path()) && save.open(QIODevice::WriteOnly) && save.write(bytes) == bytes.size() &&
        save.commit())
        return true;
    DebugOutPrintf("[Error] The profile cannot be written: %s: %s\r\n", file.toStdString(),
                   save.errorString().toStdString());
    return false;
}
