#pragma once

#include "shell/widgets/UiText.h"

#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// Everything that stops to wait for the operator, but for our own dialogs. Messages arrive and timers run meanwhile:
// hold no lock and no cursor, and check a right again afterwards. An empty caption is the program's name.

void Tell(QWidget* owner, const UiText& text, const UiText& caption = {});
/// Closing the box means No, or Cancel.
[[nodiscard]] bool AskYesNo(QWidget* owner, const UiText& text, const UiText& caption = {});
[[nodiscard]] bool AskOkCancel(QWidget* owner, const UiText& text, const UiText& caption = {});

/// Tells why a field will not do, and gives it the focus with its text selected. Always false, for `return
/// Refuse(...)`.
bool Refuse(QWidget* field, const UiText& text);
void FocusAndSelect(QWidget* field);

struct MenuCommand
{
    const char* text;
    std::function<void()> run;
    bool enabled = true;
};

/// Pops a menu up at the cursor, and runs the chosen command once the menu is gone.
void ShowPopupMenu(QWidget* owner, const std::vector<MenuCommand>& commands);

/// Lets the operator choose a file to read, starting in the current folder. The filters are like "Texts (*.txt)".
[[nodiscard]] std::optional<QString> AskFileToOpen(QWidget* owner, const UiText& caption, const QStringList& filters);

struct Prompt
{
    enum class Kind
    {
        Notice,
        YesNo,
        OkCancel,
        Menu,
        OpenFile,
    };

    Kind kind;
    QWidget* owner;
    QString text;
    QString caption;
    QStringList choices; ///< A menu's commands, or a file chooser's filters.
    QStringList disabledChoices;
    QString* chosenFile = nullptr; ///< Where a file chooser's answer goes.
};

/// Gives the number of the choice, where Yes and OK are 0, or nothing when the operator declined.
using PromptHandler = std::function<std::optional<int>(const Prompt&)>;

/// For tests, which answer in the operator's place. An empty handler brings the real boxes back.
void SetPromptHandler(PromptHandler handler);
