#include "common/util/Deployment.h"

#include "common/text/Format.h"
#include "common/util/Platform.h"
#include "common/util/Scramble.h"

#include <QFile>

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

namespace
{

struct Malformed : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// One [section] of the file. Its errors name the key, and never show a value, which may be a secret.
class Section
{
public:
    explicit Section(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }

    void Add(const std::string& key, std::string_view value)
    {
        if (!m_values.emplace(key, value).second)
            Fail(key, "is given twice");
    }

    bool Has(const std::string& key) const { return m_values.contains(key) && !m_values.at(key).empty(); }

    const std::string& Text(const std::string& key) const
    {
        if (!Has(key))
            Fail(key, "is missing");
        return m_values.at(key);
    }

    std::string GameText(const std::string& key, int codePage) const
    {
        const auto text = ToGameText(QString::fromStdString(Text(key)), codePage);
        if (!text)
            Fail(key, "has a character that the code page cannot hold");
        return *text;
    }

    int Number(const std::string& key, int min, int max) const
    {
        const auto number = ParseNumber<int>(Text(key));
        if (!number || *number < min || *number > max)
            Fail(key, Format("must be a number from %d to %d", min, max));
        return *number;
    }

    std::string Bytes(const std::string& key) const
    {
        const std::string& text = Text(key);
        const auto bytes = HexStringToBytes(text);
        if (!bytes || text.size() % 2 != 0 ||
            !std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c); }))
            Fail(key, "must be pairs of hex digits, at most 250");
        return *bytes;
    }

    std::string Unscrambled(const std::string& key, const std::string& listKey) const
    {
        const auto text = XorEncodeString(Bytes(key), listKey);
        if (!text || text->find('\0') != std::string::npos)
            Fail(key, "does not unscramble with [ServerList] Key");
        return *text;
    }

    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const
    {
        throw Malformed(Format("[%s] %s %s", m_name, key, problem));
    }

private:
    std::string m_name;
    std::map<std::string, std::string> m_values;
};

// QSettings would take commas, semicolons and backslashes in a value for syntax, and names no line in an error.
std::vector<Section> ReadSections(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);

    std::vector<Section> sections;
    for (int number = 1; !text.empty(); ++number)
    {
        const std::size_t end = std::min(text.find('\n'), text.size() - 1);
        const std::string_view line = Trim(text.substr(0, end + 1));
        text.remove_prefix(end + 1);

        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']')
            sections.emplace_back(std::string(line.substr(1, line.size() - 2)));
        else if (const std::size_t equals = line.find('='); equals != std::string_view::npos && !sections.empty())
            sections.back().Add(std::string(Trim(line.substr(0, equals))), Trim(line.substr(equals + 1)));
        else
            throw Malformed(Format("line %d is neither a [section] nor a key=value inside one", number));
    }
    return sections;
}

Section FindSection(const std::vector<Section>& sections, const std::string& name)
{
    if (std::ranges::count(sections, name, &Section::Name) > 1)
        throw Malformed(Format("[%s] is given twice", name));
    const auto found = std::ranges::find(sections, name, &Section::Name);
    return found != sections.end() ? *found : Section(name);
}

PacketCipher ReadCipher(const Section& protocol)
{
    PacketCipher cipher;
    const std::string table = protocol.Bytes("XorTable");
    if (table.size() != cipher.PacketXorTable.size())
        protocol.Fail("XorTable", "must be 128 bytes");
    std::ranges::copy(table, cipher.PacketXorTable.begin());
    cipher.multiplier = protocol.Number("SequenceMultiplier", 0, 255);
    cipher.increment = protocol.Number("SequenceIncrement", 0, 255);
    cipher.modulus = protocol.Number("SequenceModulus", 2, 255);
    return cipher;
}

std::vector<SERVER_GROUP_INFO> DecodeServerTable(const std::vector<Section>& sections, const std::string& listKey,
                                                 int codePage)
{
    std::vector<SERVER_GROUP_INFO> groups;
    for (const Section& section : sections)
    {
        if (!section.Name().starts_with("ServerGroup"))
            continue;
        SERVER_GROUP_INFO& group = groups.emplace_back();
        group.name = section.GameText("Name", codePage);
        group.preServerAddress = section.Unscrambled("PreServerAddress", listKey);
        group.database.server = section.Unscrambled("DatabaseAddress", listKey);
        group.database.port = section.Number("DatabasePort", 1, 65535);
        group.database.name = section.GameText("DatabaseName", codePage);
        group.database.login = section.Unscrambled("DatabaseLogin", listKey);
        group.database.password = section.Unscrambled("DatabasePassword", listKey);
    }
    return groups;
}

Deployment ReadDeployment(const std::vector<Section>& sections)
{
    Deployment deployment;
    if (const Section text = FindSection(sections, "Text"); text.Has("CodePage"))
    {
        deployment.codePage = text.Number("CodePage", 1, 65535);
        if (!IsKnownCodePage(deployment.codePage))
            text.Fail("CodePage", "is not a code page that this program knows");
    }
    deployment.cipher = ReadCipher(FindSection(sections, "Protocol"));

    const Section odbc = FindSection(sections, "Odbc");
    deployment.odbc = {odbc.Text("Driver"), odbc.Has("ExtraKeywords") ? odbc.Text("ExtraKeywords") : ""};

    const std::string listKey = FindSection(sections, "ServerList").GameText("Key", deployment.codePage);
    deployment.serverGroups = DecodeServerTable(sections, listKey, deployment.codePage);

    if (const Section notices = FindSection(sections, "Notices"); notices.Has("HiddenCommand"))
        deployment.hiddenCommand = notices.Unscrambled("HiddenCommand", listKey);
    if (const Section arena = FindSection(sections, "Arena"); arena.Has("Password"))
        deployment.arenaPassword = arena.Unscrambled("Password", listKey);

    const Section ranking = FindSection(sections, "WorldRanking");
    if (ranking.Has("DatabaseAddress"))
        deployment.worldRanking.server = ranking.Unscrambled("DatabaseAddress", listKey);
    if (ranking.Has("DatabaseName"))
        deployment.worldRanking.name = ranking.GameText("DatabaseName", deployment.codePage);
    if (ranking.Has("DatabaseLogin"))
    {
        deployment.worldRanking.login = ranking.Unscrambled("DatabaseLogin", listKey);
        deployment.worldRanking.password = ranking.Unscrambled("DatabasePassword", listKey);
    }
    return deployment;
}

Deployment Unusable(const QString& path, const QString& problem)
{
    return {.path = path, .error = QString("Cannot use the deployment file %1:\n%2.").arg(path, problem)};
}

} // namespace

Deployment LoadDeployment(const QString& path)
{
    const platform::FileContents file =
        platform::ReadRegularFile(QFile::encodeName(path).toStdString(), MAX_DEPLOYMENT_BYTES);
    if (!file)
        return Unusable(path, QString::fromStdString(file.Problem(MAX_DEPLOYMENT_BYTES)));
    return ParseDeployment(file.Text(), path);
}

Deployment ParseDeployment(std::string_view text, const QString& path)
{
    try
    {
        Deployment deployment = ReadDeployment(ReadSections(text));
        deployment.path = path;
        return deployment;
    }
    catch (const Malformed& problem)
    {
        return Unusable(path, problem.what());
    }
}
