#pragma once

#include <QComboBox>

#include <string>
#include <vector>

/// An editable list that remembers what was entered, and offers the newest first. Texts are in the game's code page.
class CHistoryComboBox : public QComboBox
{
public:
    explicit CHistoryComboBox(const QString& name);

    /// Starts anew from the texts of the list, which are separated by ";", and then the current text.
    void LoadHistory(const std::string& currentText, std::string_view list, bool sorted);
    /// Adds what the field holds, and gives the history in the form that LoadHistory reads.
    std::string SaveHistory();

    void AddToHistory(std::string_view text);
    void AddAndSelect(const std::string& text);
    QString GetCurrentText() const { return currentText(); }

private:
    std::vector<std::string> m_history;
    bool m_sorted = false;
};
