/*
 * Handles the search conditions that both market pages share. It puts them back to their defaults,
 * lays them out below a page's own rows and reads them into a MarketFilter with a row limit. A
 * condition that is off leaves its part of the filter at 0 or empty, which the procedures take for
 * "any"; one that is on must hold a real value, or the search is refused.
 */
#include "logs/market/MarketTab.h"

#include "logs/query/LogQuery.h"

namespace
{

/// Price, and ItemUID(ItemNum).
constexpr std::array COLUMNS_LED_BY_NUMBERS{5, 7};

/// To the procedures an empty value means "any", which is not what a condition that is on asks for.
template <class Field, class T>
bool ReadRequired(const CCondition<Field>& condition, T& value, const char* refusal)
{
    // The field is not even read while its box is off, so `value` keeps what the caller put there.
    if (!condition.IsOn())
        return true;
    return condition.field->Read(value) && (value != T{} || Refuse(condition.field, refusal));
}

} // namespace

CListCondition::CListCondition(const QString& name, const char* caption, std::initializer_list<const char*> entries,
                               int first)
    : CCondition(name, caption)
{
    // With `first` 1 and three entries the values are 1, 2 and 3, which leaves 0 free for a list
    // that is off.
    for (const char* entry : entries)
        field->Add(entry, first++);
}

void CListCondition::Reset() const
{
    Switch(false);
    field->setCurrentIndex(0);
}

CMarketTab::CMarketTab(const LogPageHost& host, const char* className, const char* logName,
                       std::vector<const char*> titles)
    : CLogPage(host, {.className = className,
                      .logName = logName,
                      .titles = std::move(titles),
                      .totalLabel = "Total log Counts :",
                      .enterSearches = false})
{
    // Compared as text, 1000 would come before 200.
    for (const int column : COLUMNS_LED_BY_NUMBERS)
        m_grid->SetColumnCompare(column, CGridCtrl::CompareNumbers);
}

void CMarketTab::SetDefaultCondition()
{
    m_influence.Reset();
    m_character.Clear();
    m_characterUid.Clear();
    m_itemUid.Clear();
    m_itemNumber.Clear();
    m_max.Reset(false);
}

Form CMarketTab::WithFilter(std::vector<std::vector<LayoutItem>> first) const
{
    first.push_back({m_character.box, m_character.field, m_characterUid.box, m_characterUid.field});
    first.push_back({m_itemUid.box, m_itemUid.field, m_itemNumber.box, m_itemNumber.field});
    first.push_back({m_max.box, m_max.field, Stretch{}});
    return Form(first);
}

bool CMarketTab::ReadFilter(MarketFilter& filter, int& rowLimit)
{
    constexpr const char* INVALID_NAME = "Invalid input value(CharacterName)!!";
    if (!ReadRequired(m_character, filter.characterName, INVALID_NAME))
        return false;
    // The size counts bytes and not letters; a name of exactly 21 still passes.
    if (filter.characterName.size() > MarketFilter::MAX_NAME_LENGTH)
        return Refuse(m_character.field, INVALID_NAME);

    std::optional<std::int32_t> maxCount;
    // The chain stops at the first condition that fails, so the filter may be half filled when
    // this returns false. The callers then return without a search.
    if (!ReadRequired(m_characterUid, filter.characterNumber, "Invalid input value(CharacterUID)!!") ||
        !ReadRequired(m_itemUid, filter.itemUniqueNumber, "Invalid input value(ItemUID)!!") ||
        !ReadRequired(m_itemNumber, filter.itemNumber, "Invalid input value(ItemNum)!!") || !m_max.Read(maxCount))
        return false;
    rowLimit = RowLimit(maxCount);
    return true;
}
