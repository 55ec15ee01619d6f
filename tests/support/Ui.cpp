/*
 * Finds widgets by object name and works them as a user would. Click, Type, Choose and SetTime get
 * their widget from Usable, which tells the observer and refuses closed windows and disabled
 * widgets; plain reading goes through Find and has no such checks. Mouse actions on grids get
 * their target from SpotOf. Failures are thrown as exceptions, which COperator::RunScript catches
 * when they happen inside a dialog script.
 */
#include "tests/support/Ui.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QTabBar>
#include <QTest>

namespace
{

std::function<void()> g_actionObserver;

void NoteAction()
{
    if (g_actionObserver)
        g_actionObserver();
}

struct Spot
{
    QWidget* widget;
    QPoint position;
};

Spot SpotOf(CGridCtrl& grid, int row, int column)
{
    NoteAction();
    // The row count includes the header: with three data rows it is 4, so row 3 passes and row 4
    // throws. The -1 for the room below passes too.
    if (row >= grid.GetRowCount())
        throw std::runtime_error("The grid has no such row");
    // Scrolls first, since the positions below depend on it. The header scrolls to row 1 and -1 to
    // the last row, so that in both cases the column comes into view.
    grid.EnsureVisible(row < 0 ? grid.GetRowCount() - 1 : std::max(row, 1), column);
    // The middle of the column, but at most 40 pixels from its left edge: a width of 60 gives 30,
    // and a width of 200 gives 40.
    const int x = grid.columnViewportPosition(column) + std::min(grid.columnWidth(column) / 2, 40);
    if (row == 0)
        return {grid.horizontalHeader()->viewport(), {x, 5}};
    // Qt counts the data rows from 0, hence row - 1. For -1 the spot lies just above the lower
    // edge of the viewport.
    return {grid.viewport(), {x, row < 0 ? grid.viewport()->height() - 2 : grid.rowViewportPosition(row - 1) + 5}};
}

} // namespace

void Ui::SetActionObserver(std::function<void()> observer)
{
    g_actionObserver = std::move(observer);
}

QWidget& Ui::FindWidget(const QString& name) const
{
    // Without a window, or after it was destroyed, the list is empty and the error below is
    // thrown.
    const QList<QWidget*> named = m_window ? m_window->findChildren<QWidget*>(name) : QList<QWidget*>();
    QWidget* found = nullptr;
    for (QWidget* widget : named)
        if (widget->window() == m_window->window() && (!found || (widget->isVisible() && !found->isVisible())))
            found = widget;
    if (!found)
        throw std::runtime_error("There is no widget named " + name.toStdString());
    return *found;
}

QWidget& Ui::Usable(const QString& name) const
{
    NoteAction();
    QWidget& widget = FindWidget(name);
    if (!widget.window()->isVisible())
        throw std::runtime_error("The window of " + name.toStdString() + " is closed");
    // A widget without a readOnly property gives an invalid value, which counts as false.
    if (!widget.isEnabled() || widget.property("readOnly").toBool())
        throw std::runtime_error(name.toStdString() + " is disabled");
    return widget;
}

void Ui::Click(const QString& name) const
{
    // A widget that is no button makes the cast throw. click() runs the connected slots before it
    // returns, so a modal dialog opened there needs its script queued beforehand.
    dynamic_cast<QAbstractButton&>(Usable(name)).click();
}

void Ui::Type(const QString& name, const std::string& text) const
{
    QWidget& widget = Usable(name);
    if (auto* lines = qobject_cast<QPlainTextEdit*>(&widget))
        return lines->setPlainText(QString::fromStdString(text));
    auto* list = qobject_cast<QComboBox*>(&widget);
    // A drop-down list must be editable here, as others have no line edit.
    QLineEdit& line = list ? *list->lineEdit() : dynamic_cast<QLineEdit&>(widget);
    line.selectAll();
    // insert() replaces the selection and respects the field's validator, which setText() would
    // pass by.
    line.insert(QString::fromStdString(text));
}

void Ui::Choose(const QString& name, const std::string& text) const
{
    QWidget& widget = Usable(name);
    const QString wanted = QString::fromStdString(text);
    if (auto* list = qobject_cast<QComboBox*>(&widget); list && list->findText(wanted) >= 0)
    {
        list->setCurrentIndex(list->findText(wanted));
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so
        // slots connected to it would not run.
        emit list->activated(list->currentIndex());
        return;
    }
    for (QRadioButton* button : widget.findChildren<QRadioButton*>())
        if (button->text() == wanted && button->isEnabled())
            return button->click();
    if (auto* tabs = widget.findChild<QTabBar*>())
        for (int tab = 0; tab < tabs->count(); ++tab)
            if (tabs->tabText(tab) == wanted)
                return tabs->setCurrentIndex(tab);
    throw std::runtime_error(name.toStdString() + " does not offer " + text);
}

void Ui::Check(const QString& name, bool checked) const
{
    // Nothing is clicked if the state is already right, so a disabled box that is checked passes
    // Check(name, true) but throws for Check(name, false).
    if (IsChecked(name) != checked)
        Click(name);
}

void Ui::SetTime(const QString& name, const GameDateTime& time) const
{
    dynamic_cast<CDateTimeField&>(Usable(name)).SetValue(time);
}

void Ui::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    // The key goes to the widget with the focus in this window, or to the window itself if none
    // has it.
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.data(), key, modifiers);
}

std::string Ui::Text(const QString& name) const
{
    for (const char* property : {"text", "currentText", "plainText"})
        if (const QVariant text = Find(name).property(property); text.isValid())
            return text.toString().toStdString();
    throw std::runtime_error(name.toStdString() + " has no text");
}

Texts Ui::Entries(const QString& name) const
{
    const auto& list = Find<QComboBox>(name);
    Texts entries;
    for (int i = 0; i < list.count(); ++i)
        entries.push_back(list.itemText(i).toStdString());
    return entries;
}

Texts Ui::EnabledButtons() const
{
    Texts texts;
    for (const QPushButton* button : m_window->findChildren<QPushButton*>())
        if (button->window() == m_window && button->isEnabled() && button->isVisible())
            texts.push_back(button->text().toStdString());
    return texts;
}

TextRows Ui::Rows(const QString& name) const
{
    const CGridCtrl& grid = Grid(name);
    // The header is not part of the result: grid row 1 becomes rows[0].
    TextRows rows(grid.GetRowCount() - 1);
    for (int row = 1; row < grid.GetRowCount(); ++row)
        for (int column = 0; column < grid.GetColumnCount(); ++column)
            rows[row - 1].push_back(ToQString(grid.GetItemText(row, column)).toStdString());
    return rows;
}

Texts Ui::ColumnOf(const QString& grid, int column) const
{
    Texts texts;
    for (const Texts& row : Rows(grid))
        texts.push_back(row.at(column));
    return texts;
}

int Ui::RowWith(const QString& grid, int column, const std::string& text) const
{
    const Texts texts = ColumnOf(grid, column);
    const auto found = std::ranges::find(texts, text);
    if (found == texts.end())
        throw std::runtime_error(grid.toStdString() + " has no row with " + text);
    // Back to grid counting, so a match at index 0 gives 1, which fits ClickCell and EditCell.
    return static_cast<int>(found - texts.begin()) + 1;
}

void Ui::ClickCell(const QString& grid, int row, int column, Qt::KeyboardModifiers modifiers) const
{
    const Spot spot = SpotOf(Grid(grid), row, column);
    QTest::mouseClick(spot.widget, Qt::LeftButton, modifiers, spot.position);
}

void Ui::DoubleClickCell(const QString& grid, int row, int column) const
{
    ClickCell(grid, row, column);
    // The spot is taken anew, as the first click may have scrolled or refilled the grid.
    const Spot spot = SpotOf(Grid(grid), row, column);
    QTest::mouseDClick(spot.widget, Qt::LeftButton, {}, spot.position);
}

void Ui::RightClickCell(const QString& grid, int row, int column) const
{
    const Spot spot = SpotOf(Grid(grid), row, column);
    QTest::mouseClick(spot.widget, Qt::RightButton, {}, spot.position);
    // A simulated right click does not bring the context menu event that the platform would add,
    // so it is sent by hand. sendEvent() returns only after the handlers have run.
    QContextMenuEvent event(QContextMenuEvent::Mouse, spot.position, spot.widget->mapToGlobal(spot.position));
    QCoreApplication::sendEvent(spot.widget, &event);
}

bool Ui::EditCell(const QString& name, int row, int column, const std::string& text) const
{
    CGridCtrl& grid = Grid(name);
    grid.SetFocusCell(row, column);
    QTest::keyClick(&grid, Qt::Key_F2);
    // The view has a widget at the index only if F2 opened an editor. QPointer notices when the
    // view deletes it after the edit.
    const QPointer editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    if (!editor)
        return false;
    editor->setText(QString::fromStdString(text));
    QTest::keyClick(editor, Qt::Key_Return);
    // Closing may need the event loop, so this waits for it. The result is also false if the
    // editor is still open after ten seconds.
    return WaitFor([&] { return !editor || editor->isHidden(); });
}
