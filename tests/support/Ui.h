#pragma once

#include "shell/widgets/Fields.h"
#include "shell/widgets/GridCtrl.h"
#include "tests/support/Basics.h"

#include <QPointer>

/// A window in the operator's hands. Widgets go by their object names; of several with one name, the visible one
/// counts. Using one that is disabled fails the test.
class Ui
{
public:
    Ui(QWidget* window = nullptr) : m_window(window) {}

    QWidget* Window() const { return m_window; }
    bool IsOpen() const { return m_window && m_window->isVisible(); }

    template <class Widget = QWidget>
    Widget& Find(const QString& name) const
    {
        return dynamic_cast<Widget&>(FindWidget(name));
    }

    void Click(const QString& name) const;
    /// Replaces the text of a field, or of an editable list.
    void Type(const QString& name, const std::string& text) const;
    /// The entry of a drop-down list, the radio button of a group, or the tab, that has the text.
    void Choose(const QString& name, const std::string& text) const;
    void Check(const QString& name, bool checked = true) const;
    void SetTime(const QString& name, const GameDateTime& time) const;
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;

    /// Of a field, a label, a button or a drop-down list.
    std::string Text(const QString& name) const;
    Texts Entries(const QString& name) const;
    bool IsEnabled(const QString& name) const { return Find(name).isEnabled(); }
    bool IsChecked(const QString& name) const { return Find<QAbstractButton>(name).isChecked(); }
    /// The texts of the enabled push buttons.
    Texts EnabledButtons() const;

    // Grid rows count from 1; row 0 is the header, and -1 the room below the last row.
    CGridCtrl& Grid(const QString& name) const { return Find<CGridCtrl>(name); }
    TextRows Rows(const QString& grid) const;
    Texts ColumnOf(const QString& grid, int column) const;
    /// The number of the first row that has the text in the column.
    int RowWith(const QString& grid, int column, const std::string& text) const;
    void ClickCell(const QString& grid, int row, int column = 0, Qt::KeyboardModifiers modifiers = {}) const;
    void DoubleClickCell(const QString& grid, int row, int column = 0) const;
    void RightClickCell(const QString& grid, int row, int column = 0) const;
    /// False if the cell cannot be edited.
    bool EditCell(const QString& grid, int row, int column, const std::string& text) const;

    /// Is called before each thing that the operator does.
    static void SetActionObserver(std::function<void()> observer);

private:
    QWidget& FindWidget(const QString& name) const;
    QWidget& Usable(const QString& name) const;

    QPointer<QWidget> m_window;
};
