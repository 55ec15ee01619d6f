#include "events/shared/EventListWindow.h"

CEventListWindow::CEventListWindow(const char* caption, const char* refusal, IToolContext& context, QWidget* owner)
    : CToolWindow(caption, context, owner), m_refusal(refusal)
{
}

void CEventListWindow::ReloadOrTell(bool stored, const char* failure)
{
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

void CEventListWindow::ShowRowMenu(int row, std::vector<MenuCommand> commands)
{
    m_grid->SelectRows(row);
    // The login can end while the menu is open.
    for (MenuCommand& command : commands)
        command.run = [this, run = std::move(command.run)] {
            if (CheckRight())
                run();
        };
    ShowPopupMenu(this, commands);
}

void CEventListWindow::ShowEventMenu(int row, std::function<void()> insert, std::function<void()> update,
                                     std::function<void()> remove)
{
    if (row == 0 || !CheckRight())
        return;
    if (row < 0)
        return ShowRowMenu(row, {{"Insert", std::move(insert)}});
    ShowRowMenu(row, {{"Insert", std::move(insert)}, {"Update", std::move(update)}, {"Delete", std::move(remove)}});
}
