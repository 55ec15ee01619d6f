/*
 * Answers the program's prompts and modal dialogs from queues that the test fills beforehand.
 * Prompts arrive through the prompt handler and are answered in OnPrompt; modal dialogs are
 * noticed by an event filter on the application, and RunScript works them once the event loop
 * turns. What was shown collects in m_told until Told() takes it. Plans must be queued before the
 * action that opens the box, since that action may not return until the box is closed.
 */
#include "tests/support/Operator.h"

namespace
{

template <class T>
T TakeFirst(std::deque<T>& queue)
{
    // An empty queue gives the type's default, which serves as the refusal: false for No, an empty
    // path for Cancel, an empty function for no script.
    if (queue.empty())
        return T{};
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

COperator::COperator()
{
    SetPromptHandler([this](const Prompt& prompt) { return OnPrompt(prompt); });
    qApp->installEventFilter(this);
}

COperator::~COperator()
{
    // The handler holds this object's address, so it goes first.
    SetPromptHandler({});
    EXPECT_THAT(m_told, IsEmpty()) << "The test did not expect these boxes.";
    EXPECT_TRUE(m_scripts.empty()) << "A dialog did not open.";
    EXPECT_TRUE(m_answers.empty()) << "A question was not asked.";
}

Texts COperator::Told()
{
    return std::exchange(m_told, {});
}

Texts COperator::WaitUntilTold()
{
    EXPECT_TRUE(WaitFor([this] { return !m_told.empty(); }));
    return Told();
}

void COperator::Answer(std::initializer_list<bool> answers)
{
    m_answers.insert(m_answers.end(), answers);
}

void COperator::ChooseFromNextMenu(const std::string& command)
{
    m_menuChoices.push_back(QString::fromStdString(command));
}

void COperator::ChooseNextFile(const QString& path)
{
    m_files.push_back(path);
}

void COperator::DuringNextBox(std::function<void()> action)
{
    m_duringBox = std::move(action);
}

void COperator::OnNextDialog(std::function<void(Ui)> script, bool first)
{
    // With `first` the script overtakes those already queued, as for a password dialog that comes
    // before the planned one.
    m_scripts.insert(first ? m_scripts.begin() : m_scripts.end(), std::move(script));
}

void COperator::ForgetPlans()
{
    m_answers.clear();
    m_menuChoices.clear();
    m_files.clear();
    m_duringBox = {};
    m_scripts.clear();
}

std::optional<int> COperator::OnPrompt(const Prompt& prompt)
{
    if (prompt.kind == Prompt::Kind::Menu)
    {
        QStringList shown;
        for (const QString& choice : prompt.choices)
            shown.append(prompt.disabledChoices.contains(choice) ? "(" + choice + ")" : choice);
        // Disabled entries are compared in their brackets, so they cannot be chosen. With Copy and
        // a disabled Delete, the plan "Delete" finds no match in "Copy", "(Delete)"; it is used
        // up, and "menu: Copy|(Delete)" is told.
        if (const auto chosen = shown.indexOf(TakeFirst(m_menuChoices)); chosen >= 0)
            return static_cast<int>(chosen);
        m_told.push_back("menu: " + shown.join('|').toStdString());
        return std::nullopt;
    }
    if (prompt.kind == Prompt::Kind::OpenFile)
    {
        *prompt.chosenFile = TakeFirst(m_files);
        return prompt.chosenFile->isEmpty() ? std::nullopt : std::optional(0);
    }
    m_told.push_back(prompt.text.toStdString());
    m_lastCaption = prompt.caption.toStdString();
    OnTold(m_told.back());
    // A notice takes no answer from the queue. The answer is taken before the action below runs,
    // so a question that the action raises gets the following one.
    const bool accepted = prompt.kind == Prompt::Kind::Notice || TakeFirst(m_answers);
    if (m_duringBox)
        std::exchange(m_duringBox, {})();
    return accepted ? std::optional(0) : std::nullopt;
}

bool COperator::eventFilter(QObject* object, QEvent* event)
{
    // Spontaneous show events come from the window system, as when a window is restored, and would
    // run a second script for the same dialog.
    if (event->type() == QEvent::Show && !event->spontaneous())
        if (auto* dialog = qobject_cast<QDialog*>(object); dialog && dialog->isModal())
            QTimer::singleShot(0, dialog, [this, dialog] { RunScript(*dialog); });
    return false;
}

void COperator::RunScript(QDialog& dialog)
{
    try
    {
        // The script leaves the queue before it runs, so a dialog that it opens gets the next one.
        const auto script = TakeFirst(m_scripts);
        OnDialogOpened();
        if (script)
            script(Ui(&dialog));
        else
            m_told.push_back("dialog: " + dialog.windowTitle().toStdString());
    }
    catch (const std::exception& error) // It must not fly through the event loop.
    {
        OnScriptFailed(error);
    }
    // Also reached after a failed script. A dialog left open would keep its exec() from returning,
    // and the test would hang.
    if (dialog.isVisible())
        dialog.done(QDialog::Rejected);
}

void COperator::OnScriptFailed(const std::exception& error)
{
    ADD_FAILURE() << error.what();
}
