/*
 * Turns a question for the operator into a Prompt and waits for the answer. The public functions
 * fill in the kind, the texts and the choices and hand them to RunPrompt, which gives them to an
 * installed handler or else to a menu, a file chooser or a message box. The answer comes back as
 * an optional number, which the callers turn into a bool or a command to run. A file's path takes
 * its own way, through the chosenFile pointer.
 */
#include "shell/widgets/Prompt.h"

#include "shell/widgets/NestedLoop.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace
{

PromptHandler g_handler;

std::optional<int> RunMenu(const Prompt& prompt)
{
    QMenu menu(prompt.owner);
    // Choices are told apart by their text here, so two commands of the same text are greyed
    // together if one of them is disabled.
    for (const QString& choice : prompt.choices)
        menu.addAction(choice)->setEnabled(!prompt.disabledChoices.contains(choice));
    QAction* chosen = menu.exec(QCursor::pos());
    // A menu that is dismissed gives a null action, hence no number. The actions stand in the
    // order of the choices: the second one gives 1.
    return chosen ? std::optional(static_cast<int>(menu.actions().indexOf(chosen))) : std::nullopt;
}

std::optional<int> RunFileChooser(const Prompt& prompt)
{
    *prompt.chosenFile = QFileDialog::getOpenFileName(prompt.owner, prompt.caption, ".", prompt.choices.join(";;"));
    return prompt.chosenFile->isEmpty() ? std::nullopt : std::optional(0);
}

std::optional<int> RunBox(const Prompt& prompt)
{
    // The owner can be a mere field, as in Refuse(), so the box is attached to the window around
    // it.
    QMessageBox box(prompt.owner ? prompt.owner->window() : nullptr);
    box.setWindowTitle(prompt.caption.isEmpty() ? QApplication::applicationName() : prompt.caption);
    box.setTextFormat(Qt::PlainText); // Players choose their names, and Qt would render markup in them.
    box.setText(prompt.text);
    // Every box of the program is a plain one, without an icon beside its text or on its buttons, which some
    // desktops' styles would add.
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(prompt.kind == Prompt::Kind::YesNo      ? QMessageBox::Yes | QMessageBox::No
                           : prompt.kind == Prompt::Kind::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                                   : QMessageBox::Ok);
    for (QAbstractButton* button : box.buttons())
        button->setIcon({});
    const int answer = box.exec();
    return answer == QMessageBox::Yes || answer == QMessageBox::Ok ? std::optional(0) : std::nullopt;
}

std::optional<int> RunPrompt(const Prompt& prompt)
{
    const CNestedLoop nested;
    // Laid over a wait cursor that a caller may have set. The guard takes it off again on each way
    // out, a handler's answer included.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto restoreCursor = qScopeGuard(QApplication::restoreOverrideCursor);
    if (g_handler)
        return g_handler(prompt);
    if (prompt.kind == Prompt::Kind::OpenFile)
        return RunFileChooser(prompt);
    return prompt.kind == Prompt::Kind::Menu ? RunMenu(prompt) : RunBox(prompt);
}

} // namespace

void SetPromptHandler(PromptHandler handler)
{
    g_handler = std::move(handler);
}

void Tell(QWidget* owner, const UiText& text, const UiText& caption)
{
    RunPrompt({Prompt::Kind::Notice, owner, text, caption});
}

bool AskYesNo(QWidget* owner, const UiText& text, const UiText& caption)
{
    return RunPrompt({Prompt::Kind::YesNo, owner, text, caption}).has_value();
}

bool AskOkCancel(QWidget* owner, const UiText& text, const UiText& caption)
{
    return RunPrompt({Prompt::Kind::OkCancel, owner, text, caption}).has_value();
}

void FocusAndSelect(QWidget* field)
{
    field->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->selectAll();
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(field))
        lines->selectAll();
    else if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(field))
        spinBox->selectAll();
}

bool Refuse(QWidget* field, const UiText& text)
{
    Tell(field, text);
    FocusAndSelect(field);
    return false;
}

void ShowPopupMenu(QWidget* owner, const std::vector<MenuCommand>& commands)
{
    Prompt prompt{Prompt::Kind::Menu, owner};
    for (const MenuCommand& command : commands)
    {
        prompt.choices.append(command.text);
        if (!command.enabled)
            prompt.disabledChoices.append(command.text);
    }
    // By now RunPrompt has left its nested loop and given the cursor back, so the command starts
    // without them. The number fits because the loop above adds one choice per command.
    if (const std::optional<int> chosen = RunPrompt(prompt))
        commands.at(*chosen).run();
}

std::optional<QString> AskFileToOpen(QWidget* owner, const UiText& caption, const QStringList& filters)
{
    QString path;
    const Prompt prompt{
        .kind = Prompt::Kind::OpenFile, .owner = owner, .caption = caption, .choices = filters, .chosenFile = &path};
    return RunPrompt(prompt) ? std::optional(path) : std::nullopt;
}
