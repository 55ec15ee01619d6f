#include "common/text/Localization.h"

#include "common/text/Format.h"
#include "common/util/DebugOut.h"
#include "common/util/Platform.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <vector>

namespace
{

constexpr std::size_t MAX_LINE_BYTES = 1023;

struct KeyColumn
{
    FormatText missing = nullptr; ///< Takes the first key.
};

struct TextColumn
{
    std::size_t fieldSize;
    FormatText tooLong;           ///< Takes the first key and the length.
    FormatText missing = nullptr; ///< Takes the first key. A column without this message may be left out.
};

struct FileLayout
{
    const char* name;
    std::vector<KeyColumn> keys;
    std::vector<TextColumn> texts;
    FormatText repeatedKey; ///< Takes every key and then the first text.
    int repeatedKeyLines = 1;
    bool refusesKeyZero = false;
};

const FileLayout& LayoutOf(CLocalization::File file)
{
    // clang-format off
    static const FileLayout layouts[CLocalization::FileCount] = {
        {"ti_BuildingNPC.cfg", {{"[Error] LoadBuildingNPC() Data error\r\n"}},
         {{40, "[Error] LoadBuildingNPC NPCName Length overflow !!, BuildingIndex[%8d], NPCNameLen[%d]\r\n",
           "[Error] LoadBuildingNPC() error, NPCName is not exist!\r\n"},
          {1000, "[Error] LoadBuildingNPC Building NPC Talk Length overflow !!, BuildingIndex[%8d], NPCTalkLen[%d]\r\n",
           "[Error] LoadBuildingNPC() error, GreetingTalk is not exist!\r\n"}},
         "[Error] LoadBuildingNPC overlapping error, BuildingIndex[%8d], NPCName[%s]\r\n"},
        {"ti_Item.cfg", {KeyColumn{}},
         {{40, "[Error] LoadItem ItemName Length overflow !!, ItemNum[%8d], ItemNameLen[%d]\r\n",
           "[Error] LoadItem ItemName isn't !!, RareCode[%8d]\r\n"},
          {300, "[Error] LoadItem ItemDescription Length overflow !!, ItemNum[%8d], ItemDescriptionLen[%d]\r\n"}},
         "[Error] LoadItem overlapping error, ItemNum[%8d], ItemName[%s]\r\n", 1, true},
        {"ti_MapInfo.cfg", {KeyColumn{}},
         {{40, "[Error] LoadMapInfo MapName Length overflow !!, MapIndex[%8d], MapNameLen[%d]\r\n",
           "[Error] LoadMapInfo MapName isn't !!, MapIndex[%8d]\r\n"},
          {1024, "[Error] LoadItem MapDescription Length overflow !!, MapIndex[%8d], MapDescriptionLen[%d]\r\n"}},
         "[Error] LoadMapInfo overlapping error, MapIndex[%8d] MapName[%s]\r\n"},
        {"ti_Monster.cfg", {KeyColumn{}},
         {{40, "[Error] LoadMonster MonsterName Length overflow !!, MonsterUnitKind[%8d], MonsterNameLen[%d]\r\n"}},
         "[Error] LoadMonster overlapping error, MonsterUnitKind[%8d] MonsterName[%s]\r\n"},
        {"ti_RareItemInfo.cfg", {KeyColumn{}},
         {{30, "[Error] LoadRareItemInfo RareName Length overflow !!, RareCode[%8d], RareNameLen[%d]\r\n",
           "[Error] LoadRareItemInfo RareName isn't !!, RareCode[%8d]\r\n"}},
         "[Error] LoadRareItemInfo overlapping error, RareCode[%8d] RareName\r\n", 2},
        {"ti_LuckyMachine.cfg", {KeyColumn{}},
         {{200, "[Error] LoadLuckyMachine desc Length overflow !!, MachineNum[%8d], MachineDescLen[%d]\r\n",
           "[Error] LoadLuckyMachine desc isn't !!, MachineNum[%8d]\r\n"}},
         "[Error] LoadRareItemInfo overlapping error, RareCode[%8d] RareName\r\n", 2},
        {"ti_HPAction.cfg", {KeyColumn{}},
         {{100, "[Error] LoadHPAction HPTalk Length overflow !!, HPActionNum[%8d], HPTalkLen[%d]\r\n",
           "[Error] LoadHPAction HPTalk isn't !!, HPActionNum[%8d]\r\n"}},
         "[Error] LoadHPAction overlapping error, HPActionNum[%8d] HPTalk\r\n", 2},
        {"ti_Cinema.cfg", {KeyColumn{}, {"[Error] LoadCinema CinemaOrder isn't !!, CinemaNum[%8d]\r\n"},
                           {"[Error] LoadCinema StartTime isn't !!, CinemaNum[%8d]\r\n"}},
         {{100, "[Error] LoadCinema CinemaTalk Length overflow !!, CinemaNum[%8d], CinemaTalkLen[%d]\r\n",
           "[Error] LoadCinema CinemaTalk isn't !!, CinemaNum[%8d]\r\n"}},
         "[Error] LoadCinema overlapping error, CinemaNum[%8d], CinemaOrder[%8d], StartTime[%8d] \r\n"},
        {"ti_OperatorAction.cfg", {KeyColumn{}, {"[Error] PetOperatorAction ItemName isn't !!, RareCode[%8d]\r\n"}},
         {{128, "[Error] LoadItem PetOperatorDescription Length overflow !!, ItemNum[%8d], "
                "PetOperatorDescriptionLen[%d]\r\n"}},
         "[Error] LoadItem overlapping error, ItemNum[%8d], FunctionIndex[%d]\r\n", 1, true},
    };
    // clang-format on
    return layouts[file];
}

/// Takes the next column off the line; empty when there is none. A run of tabs is one separator.
std::string_view TakeColumn(std::string_view& line)
{
    line.remove_prefix(std::min(line.find_first_not_of('\t'), line.size()));
    const std::string_view column = line.substr(0, line.find('\t'));
    line.remove_prefix(column.size());
    return column;
}

bool ReadRow(const FileLayout& layout, std::string_view line, CLocalization::Key& key, CLocalization::Texts& texts)
{
    for (std::size_t i = 0; i < layout.keys.size(); ++i)
    {
        const std::string_view column = TakeColumn(line);
        if (column.empty() && layout.keys[i].missing.text)
            DebugOutPrintf(layout.keys[i].missing, key[0]);
        key[i] = static_cast<std::int32_t>(LeadingInteger(column));
        if (column.empty() || (layout.refusesKeyZero && key[0] == 0))
            return false;
    }
    for (std::size_t i = 0; i < layout.texts.size(); ++i)
    {
        const TextColumn& field = layout.texts[i];
        const std::string_view column = TakeColumn(line);
        if (column.empty() && field.missing.text)
        {
            DebugOutPrintf(field.missing, key[0]);
            return false;
        }
        if (column.size() >= field.fieldSize)
            DebugOutPrintf(field.tooLong, key[0], column.size());
        texts[i] = column.substr(0, field.fieldSize - 1);
    }
    return true;
}

void ReportRepeatedKey(const FileLayout& layout, const CLocalization::Key& key, const std::string& text)
{
    for (int line = 0; line < layout.repeatedKeyLines; ++line)
    {
        if (layout.keys.size() == 1)
            DebugOutPrintf(layout.repeatedKey, key[0], text);
        else
            DebugOutPrintf(layout.repeatedKey, key[0], key[1], key[2]);
    }
}

} // namespace

std::string CLocalization::ReadTable(File file, std::string_view text, int languageType, Table& table)
{
    const FileLayout& layout = LayoutOf(file);
    bool keysAreUnique = true;
    while (!text.empty())
    {
        // Looked for no further than a line may reach, so that a file without line ends is refused at once.
        const std::size_t end = text.substr(0, MAX_LINE_BYTES + 2).find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.size() > MAX_LINE_BYTES)
            return Format("A line is longer than %d bytes", MAX_LINE_BYTES);

        const std::string_view language = TakeColumn(line);
        if (language.empty() || language[0] == '#' || language[0] == '$' || LeadingInteger(language) != languageType)
            continue;

        Key key{};
        Texts texts;
        if (!ReadRow(layout, line, key, texts))
            return "A row lacks a column, or its key is 0";
        if (!table.try_emplace(key, texts).second)
        {
            ReportRepeatedKey(layout, key, texts[0]);
            keysAreUnique = false;
        }
    }
    if (!keysAreUnique)
        return "A key is given twice";
    if (table.empty())
        return Format("No row is of language type %d", languageType);
    return {};
}

bool CLocalization::LoadConfiguration(const QString& folder, int languageType)
{
    if (languageType < 0 || languageType > MAX_LANGUAGE_TYPE)
        return false;

    m_failure.clear();
    m_languageType = 0;
    m_tables = {};
    m_singleKeys = {};
    for (int index = 0; languageType != 0 && index < FileCount; ++index)
    {
        const auto file = static_cast<File>(index);
        const std::string path = QFile::encodeName(QDir(folder).filePath(LayoutOf(file).name)).toStdString();
        const platform::FileContents contents = platform::ReadRegularFile(path, MAX_FILE_BYTES);
        if (!contents)
        {
            DebugOutPrintf("[Error] LoadConfiguration open() error, LastError[%d] ConfigFileName[%s]\r\n",
                           contents.error, path);
            m_failure =
                QFile::decodeName(path.c_str()) + ": " + QString::fromStdString(contents.Problem(MAX_FILE_BYTES));
            return false;
        }
        if (const std::string problem = ReadTable(file, contents.Text(), languageType, m_tables[file]);
            !problem.empty())
        {
            m_failure = QFile::decodeName(path.c_str()) + ": " + QString::fromStdString(problem);
            return false;
        }
        for (const auto& [key, texts] : m_tables[file])
            if (key[1] == 0 && key[2] == 0)
                m_singleKeys[file].emplace_back(key[0], &texts);
    }
    m_languageType = languageType;
    return true;
}

const CLocalization::Texts* CLocalization::Find(File file, std::int32_t key) const
{
    const auto& rows = m_singleKeys[file];
    const auto found = std::ranges::lower_bound(rows, key, {}, &std::pair<std::int32_t, const Texts*>::first);
    return found != rows.end() && found->first == key ? found->second : nullptr;
}

bool CLocalization::ItemLocalization(std::int32_t itemNum, FixedText<40>& name, FixedText<300>* description) const
{
    if (m_languageType == 0)
        return true;
    const Texts* texts = Find(Item, itemNum);
    if (!texts)
    {
        DebugOutPrintf("[Error] CLocalization::ItemLocalization non-existing error, ItemNum(%d), ItemName(%s)\r\n",
                       itemNum, name);
        return false;
    }
    name = (*texts)[0];
    if (description)
        *description = (*texts)[1];
    return true;
}

bool CLocalization::MonsterLocalization(std::int32_t unitKind, FixedText<40>& name) const
{
    if (m_languageType == 0)
        return true;
    const Texts* texts = Find(Monster, unitKind);
    if (texts)
        name = (*texts)[0];
    else
        DebugOutPrintf(
            "[Error] CLocalization::MonsterLocalization non-existing error, MonsterUnitKind(%d) MonsterName(%s)\r\n",
            unitKind, name);
    return texts != nullptr;
}

bool CLocalization::RareItemInfoLocalization(std::int32_t rareCode, FixedText<30>& name) const
{
    if (m_languageType == 0)
        return true;
    const Texts* texts = Find(RareItemInfo, rareCode);
    if (texts)
        name = (*texts)[0];
    else
        DebugOutPrintf(
            "[Error] CLocalization::RareItemInfoLocalization non-existing error, RareCodeNum(%d), RareName(%s)\r\n",
            rareCode, name);
    return texts != nullptr;
}
