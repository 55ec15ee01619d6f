#pragma once

#include "common/text/FixedText.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr int MAX_LANGUAGE_TYPE = 15;

/// Replaces the database's texts by those of another language, read from the files of a localization folder.
class CLocalization
{
public:
    /// The files, in the order in which they are loaded.
    enum File
    {
        BuildingNPC,
        Item,
        MapInfo,
        Monster,
        RareItemInfo,
        LuckyMachine,
        HPAction,
        Cinema,
        OperatorAction,
        FileCount,
    };

    using Key = std::array<std::int32_t, 3>; ///< The key columns of a row; 0 for those that its file lacks.
    using Texts = std::array<std::string, 2>;
    using Table = std::map<Key, Texts>;

    CLocalization() = default;
    CLocalization(const CLocalization&) = delete; // Its index points into its own tables.
    CLocalization& operator=(const CLocalization&) = delete;

    /// A file holds the texts of up to sixteen languages, each in lines of at most 1023 bytes; tens of thousands of
    /// items take a few megabytes for each language.
    static constexpr std::size_t MAX_FILE_BYTES = 64 << 20;

    /// Language type 0 is the database's own: nothing is loaded. After a failure the object acts as that type.
    bool LoadConfiguration(const QString& folder, int languageType);
    /// The file at which the last load stopped, and why. Empty after a load that did not stop at a file.
    const QString& Failure() const { return m_failure; }

    bool ItemLocalization(std::int32_t itemNum, FixedText<40>& name, FixedText<300>* description) const;
    bool MonsterLocalization(std::int32_t unitKind, FixedText<40>& name) const;
    bool RareItemInfoLocalization(std::int32_t rareCode, FixedText<30>& name) const;

    /// Adds one file's rows of the language to the table. Empty if they were all taken; otherwise why the file is
    /// faulty, or that the table stays empty.
    static std::string ReadTable(File file, std::string_view text, int languageType, Table& table);

private:
    const Texts* Find(File file, std::int32_t key) const;

    int m_languageType = 0;
    QString m_failure;
    std::array<Table, FileCount> m_tables;
    /// The rows of each table that have one key, in order of it: windows look up tens of thousands at a time, and a
    /// search here stays within a few cache lines where the tree's does not.
    std::array<std::vector<std::pair<std::int32_t, const Texts*>>, FileCount> m_singleKeys;
};
