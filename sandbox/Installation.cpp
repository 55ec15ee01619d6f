/*
 * Writes the files that a sandbox deployment reads: one settings file made from the cluster, and
 * the localization files whose lines are kept in the database. Addresses, logins and passwords are
 * written scrambled with LIST_KEY, and that key goes into the same settings file. Both writers end
 * in WriteFile, which throws if a file cannot be written.
 */
#include "sandbox/Installation.h"

#include "common/text/Format.h"
#include "common/util/Scramble.h"
#include "sandbox/database/DatabaseSession.h"

#include <QDir>
#include <QFile>

#include <random>

namespace sandbox
{
namespace
{

constexpr const char* LIST_KEY = "sandbox-list-key-0123456789";

// The encoded bytes may be unprintable, so they are written as hex digits to fit on a settings
// line. value() throws if either step gives no result.
std::string Scrambled(std::string_view text)
{
    return BytesToHexString(XorEncodeString(text, LIST_KEY).value()).value();
}

std::string DatabaseKeys(const std::string& name)
{
    return Format("DatabaseAddress=%s\nDatabaseName=%s\nDatabaseLogin=%s\nDatabasePassword=%s\n",
                  Scrambled("127.0.0.1"), name, Scrambled(DATABASE_LOGIN), Scrambled(DATABASE_PASSWORD));
}

// The flush matters: QFile buffers, so a full disk may show only there. Without text mode, the
// "\r\n" of the localization lines goes out unchanged.
void WriteFile(const QString& path, const std::string& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), std::ssize(text)) < 0 || !file.flush())
        throw std::runtime_error("Cannot write " + path.toStdString());
}

} // namespace

// The generator starts from its default seed, so each call gives the same table.
PacketCipher MakeCipher()
{
    PacketCipher cipher{.multiplier = 13, .increment = 7, .modulus = 251};
    std::ranges::generate(cipher.PacketXorTable,
                          [random = std::minstd_rand()]() mutable { return static_cast<std::uint8_t>(random() >> 8); });
    return cipher;
}

void WriteDeployment(const QString& path, const Cluster& cluster, std::uint16_t databasePort)
{
    const PacketCipher& cipher = cluster.cipher;
    std::string text = "; Written by vorn-sandbox at each start.\n\n[Text]\nCodePage=949\n";
    text += Format("\n[Protocol]\nXorTable=%s\nSequenceMultiplier=%d\nSequenceIncrement=%d\nSequenceModulus=%d\n",
                   BytesToHexString(std::string(cipher.PacketXorTable.begin(), cipher.PacketXorTable.end())).value(),
                   cipher.multiplier, cipher.increment, cipher.modulus);
    text += "\n[Odbc]\nDriver=FreeTDS\nExtraKeywords=TDS_Version=7.4;ClientCharset=CP949\n";
    text += Format("\n[ServerList]\nKey=%s\n", LIST_KEY);
    // Sections count from 1: the first group becomes [ServerGroup1]. The keys from DatabaseKeys
    // belong to whichever section heading comes before them.
    int number = 0;
    for (const ServerGroup& group : cluster.groups)
        text += Format("\n[ServerGroup%d]\nName=%s\nPreServerAddress=%s\nDatabasePort=%d\n%s", ++number, group.name,
                       Scrambled("127.0.0.1"), databasePort, DatabaseKeys(group.databaseName));
    text += Format("\n[Notices]\nHiddenCommand=%s\n\n[Arena]\nPassword=%s\n\n[WorldRanking]\n%s",
                   Scrambled(HIDDEN_COMMAND), Scrambled(ARENA_PASSWORD), DatabaseKeys(RANKING_DATABASE_NAME));
    WriteFile(path, text);
}

// Each row holds a file name and one line of that file. Lines are collected by name in the order
// of the rows, so the procedure decides their order within a file.
void WriteLocalization(const QString& folder, World& world)
{
    const Outcome lines = world.Call(Database::Game1, "sandbox_GetLocalization", {});
    std::map<std::string, std::string> files;
    for (const Row& line : lines.results.at(0).rows)
        files[ToText(line[0])] += ToWire(ToText(line[1])) + "\r\n";
    // QFile creates no folders. If this fails, the first WriteFile throws.
    QDir().mkpath(folder);
    for (const auto& [name, text] : files)
        WriteFile(QDir(folder).filePath(QString::fromStdString(name)), text);
}

} // namespace sandbox
