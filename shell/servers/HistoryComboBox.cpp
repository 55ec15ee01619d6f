/*
 * Keeps the entered texts in m_history, without duplicates, and rebuilds the drop-down list from
 * it. AddToHistory changes the vector alone, so a text shows in the list only after the next
 * LoadHistory. AddAndSelect gets there by saving to a ";" list and loading that again.
 */
#include "shell/servers/HistoryComboBox.h"

#include "common/text/CodePage.h"

#include <fmt/format.h>

#include <algorithm>

namespace
{

constexpr std::size_t MAX_LIST_SIZE = 2047;

} // namespace

CHistoryComboBox::CHistoryComboBox(const QString& name)
{
    setObjectName(name);
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr); // It would turn a short notice into an earlier, longer one.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CHistoryComboBox::LoadHistory(const std::string& currentText, std::string_view list, bool sorted)
{
    m_sorted = sorted;
    m_history.clear();
    for (list = CutAtCharacter(list, MAX_LIST_SIZE); !list.empty();)
    {
        const std::string_view text = list.substr(0, list.find(';'));
        AddToHistory(text);
        // The last text has no ";" after it, so size + 1 would run past the end. From "a;;b" come
        // "a", an empty text that AddToHistory drops, and "b".
        list.remove_prefix(std::min(text.size() + 1, list.size()));
    }
    AddToHistory(currentText);
    // Descending, because inserting each text at the top below turns the order round.
    if (sorted)
        std::ranges::sort(m_history, std::greater());

    clear();
    for (const std::string& text : m_history)
        insertItem(0, ToQString(text));
    setCurrentIndex(currentText.empty() ? -1 : findText(ToQString(currentText), Qt::MatchStartsWith));
}

std::string CHistoryComboBox::SaveHistory()
{
    // A text that cannot be encoded becomes empty, and so is not added.
    AddToHistory(ToGameText(GetCurrentText()).value_or(""));
    return fmt::to_string(fmt::join(m_history, ";"));
}

void CHistoryComboBox::AddToHistory(std::string_view text)
{
    if (!text.empty() && std::ranges::find(m_history, text) == m_history.end())
        m_history.emplace_back(text);
}

void CHistoryComboBox::AddAndSelect(const std::string& text)
{
    AddToHistory(text);
    LoadHistory(text, SaveHistory(), m_sorted);
}
