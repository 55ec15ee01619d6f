#pragma once

#include "events/shared/EventRules.h"
#include "events/shared/EventWidgets.h"

/// A window that lists events in one grid, from whose menu an administrator changes them.
/// Each row's data word is its event's key.
class CEventListWindow : public CToolWindow
{
protected:
    /// `refusal` is what an operator without the Administrator right is told.
    CEventListWindow(const char* caption, const char* refusal, IToolContext& context, QWidget* owner);

    virtual void Reload() = 0;
    /// What follows a write.
    void ReloadOrTell(bool stored, const char* failure);

    /// False, after the refusal, unless the operator is an administrator.
    [[nodiscard]] bool CheckRight();
    /// True if the editor ended with OK and the operator still has the right.
    [[nodiscard]] bool RunEditor(CDialogBase& editor) { return editor.DoModal() && CheckRight(); }

    /// Selects the cell's row, and offers the commands.
    void ShowRowMenu(CCellID cell, std::vector<MenuCommand> commands);
    /// Answers right clicks with "Insert", and on an event's row also "Update" and "Delete".
    void OfferEventMenu(std::function<void()> insert, std::function<void()> update, std::function<void()> remove);

    std::optional<std::int64_t> FocusedKey() const { return KeyOfRow(*m_grid, m_grid->GetFocusCell().row); }

    /// The event of the focused row, or null.
    template <class Event, class KeyField>
    const Event* FindEvent(const std::vector<Event>& events, KeyField keyField) const
    {
        const std::optional<std::int64_t> key = FocusedKey();
        return key ? FindRecord(events, keyField, *key) : nullptr;
    }

    CODBCStatement m_db;
    CDVGridCtrl* m_grid = new CDVGridCtrl("eventGrid");

private:
    const char* m_refusal;
};
