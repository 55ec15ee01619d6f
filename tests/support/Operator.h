#pragma once

#include "tests/support/Ui.h"

#include <deque>

/// Stands in for the operator at boxes, menus and modal dialogs, for as long as it lives.
/// A box that the test never looked at, and a script that never ran, fail the test.
class COperator : QObject
{
public:
    COperator();
    ~COperator() override;

    /// The texts of the boxes since the last call. A menu shows as "menu: First|(Disabled)".
    Texts Told();
    /// The same, once there is one.
    Texts WaitUntilTold();
    /// The caption of the last box, empty where it had the program's own.
    std::string LastCaption() const { return m_lastCaption; }

    /// The answers to the next questions, true for Yes or OK. Any further question gets No.
    void Answer(std::initializer_list<bool> answers);
    void ChooseFromNextMenu(const std::string& command);
    /// Without a path to give, a file chooser is cancelled.
    void ChooseNextFile(const QString& path);
    /// Runs while the next box is open.
    void DuringNextBox(std::function<void()> action);
    /// Works the next modal dialog. If it is still open afterwards, it is cancelled.
    /// Scripts run in the order in which they were given, unless one is to come `first`.
    void OnNextDialog(std::function<void(Ui)> script, bool first = false);
    /// Drops the answers and scripts that were not used.
    void ForgetPlans();

protected:
    virtual void OnTold(const std::string& /*text*/) {}
    virtual void OnDialogOpened() {}
    /// Fails the test.
    virtual void OnScriptFailed(const std::exception& error);

private:
    std::optional<int> OnPrompt(const Prompt& prompt);
    bool eventFilter(QObject* object, QEvent* event) override;
    void RunScript(QDialog& dialog);

    Texts m_told;
    std::string m_lastCaption;
    std::deque<bool> m_answers;
    std::deque<QString> m_menuChoices;
    std::deque<QString> m_files;
    std::function<void()> m_duringBox;
    std::deque<std::function<void(Ui)>> m_scripts;
};
