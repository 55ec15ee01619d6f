#pragma once

#include "tests/support/FullDisk.h"
#include "tests/support/ToolTest.h"

#include <QDir>

/// A test in the log window, at noon of 28 August 2008. The fixture has no log rows.
class LogWindowTest : public ToolTest
{
protected:
    static constexpr const char* RUNNER = "vorn_PROCEDURE_080827_0010";
    static constexpr const char* LIMIT_TEXT =
        "Maximum log number exceeded.\r\n\r\nPlease modify the number of the maximum log or the search condition.";

    LogWindowTest()
    {
        m_settings.now = [] { return GameDateTime(2008, 8, 28, 12); };
    }

    void OpenTab(const std::string& caption)
    {
        if (!m_ui.IsOpen())
            m_ui = Open("logManagementButton");
        m_ui.Choose("logTabs", caption);
    }

    /// Switches the condition on, with that text.
    void Set(const QString& condition, const std::string& text)
    {
        m_ui.Check(condition + "Check");
        m_ui.Type(condition, text);
    }

    /// Calls() then holds this search's alone.
    TextRows Search()
    {
        ForgetCalls();
        m_ui.Click("searchButton");
        return m_ui.Rows("logGrid");
    }

    Texts SearchColumn(int column)
    {
        Search();
        return m_ui.ColumnOf("logGrid", column);
    }

    /// The values of the arguments of a call.
    Texts Arguments(std::size_t call)
    {
        const std::vector calls = m_sandbox.GetJournal().Calls();
        Texts texts;
        for (const sandbox::Argument& argument : calls.at(call).arguments)
            texts.push_back(sandbox::ToText(argument.value));
        return texts;
    }

    /// Saves, and gives what follows the file's opening line.
    std::string Save(const QString& logName)
    {
        m_ui.Click("saveButton");
        EXPECT_THAT(Told(), ElementsAre("Save success !!"));
        const QFileInfoList files = QDir("resultLog").entryInfoList({logName + "_*.log"});
        EXPECT_EQ(files.size(), 1);
        const std::string text = files.empty() ? "" : ReadFile(files.first().filePath());
        return text.substr(text.find('\n') + 1);
    }

    /// "SELECT ... FROM " + Count(n) has the column n from 1 up.
    static std::string Count(int last)
    {
        return Format(
            "(WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up WHERE n < %d) SELECT n FROM up)", last);
    }

    Ui m_ui;
};
