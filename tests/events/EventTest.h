#pragma once

#include "tests/support/ToolTest.h"

/// Object names of fields, each with the text to type into it.
using Typing = std::vector<std::pair<const char*, std::string>>;

inline void TypeAll(Ui window, const Typing& typing)
{
    for (const auto& [name, text] : typing)
        window.Type(name, text);
}

/// A test in one of the event or shop windows, at a fixed time.
class EventTest : public ToolTest
{
protected:
    EventTest()
    {
        m_settings.now = [] { return GameDateTime(2030, 5, 31, 9, 41, 27); };
    }

    /// Chooses from the menu of a row of the event grid; `edit` then works the editor.
    void Command(int row, const std::string& command, std::function<void(Ui)> edit = {})
    {
        ChooseFromNextMenu(command);
        if (edit)
            OnNextDialog(std::move(edit));
        m_ui.RightClickCell("eventGrid", row);
    }

    static void PressOk(Ui editor) { editor.Click("okButton"); }

    Ui m_ui;
};
