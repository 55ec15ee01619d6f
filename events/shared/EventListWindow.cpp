/*
 * Gives windows that list events their common behaviour: a right click checks the operator's
 * right, selects the row and opens a menu, and the chosen command runs only after a second check.
 * Derived windows supply the commands and Reload.
 */
#include "events/shared/EventListWindow.h"

CEventListWindow::CEventListWindow(const char* caption, const char* refusal, IToolContext& context, QWidget* owner)
    : CToolWindow(caption, context, owner), m_refusal(refusal)
{
}

void CEventListWindow::ReloadOrTell(bool stored, const char* failure)
{
    // After a failed write the grid keeps the rows it had.
    if (stored)
        Reload();
    else
        Tell(this, failure);
}

bool CEventListWindow::CheckRight()
{
    if (Context().IsAdministrator())
        return true;
    Tell(this, m_refusal);
    return false;
}

void CEventListWindow::ShowRowMenu(CCellID cell, std::vector<MenuCommand> commands)
{
    // The focus stays in the clicked column, or a wide grid would scroll back to its first.
    m_grid->SetSelectedRange({cell.row, 0, cell.row, m_grid->GetColumnCount() - 1});
    // FocusedKey and FindEvent go by the focused row, so it has to be set before a command runs. A
    // negative column becomes the first.
    m_grid->SetFocusCell(cell.row, std::max(cell.column, 0));
    // The login can end while the menu is open.
    for (MenuCommand& command : commands)
        command.run = [this, run = std::move(command.run)] {
            if (CheckRight())
                run();
        };
    ShowPopupMenu(this, commands);
}

void CEventListWindow::OfferEventMenu(std::function<void()> insert, std::function<void()> update,
                                      std::function<void()> remove)
{
    connect(m_grid, &CGridCtrl::RightClicked, this, [this, insert, update, remove](int row, int column) {
        // The header, row 0, has no menu.
        if (row == 0 || !CheckRight())
            return;
        // A negative row is no event's, so there is nothing to update or delete.
        if (row < 0)
            return ShowRowMenu({}, {{"Insert", insert}});
        ShowRowMenu({row, column}, {{"Insert", insert}, {"Update", update}, {"Delete", remove}});
    });
}
