#pragma once

#include "events/armor/MonthlyArmorRules.h"
#include "events/shared/EventWidgets.h"

/// The monthly armor events. "insert" stores the input, as a new event or, after "Modify", in place of a listed one.
class DVMonthlyArmorEventDlg : public CToolWindow
{
public:
    DVMonthlyArmorEventDlg(IToolContext& context, QWidget* owner);

private:
    enum SearchKind
    {
        ByName,
        ByItemIndex,
    };

    bool OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;

    void OnBnClickedSearch();
    void OnBnClickedInsert();
    void OnBnClickedModify();
    void OnBnClickedDelete();
    void OnBnClickedReloadMonthlyEvent();
    void OnNMClickGridEvent(std::int64_t eventNum);
    void OnNMClickGridArmor(std::int64_t itemIndex);

    void LoadEvents();
    void FillArmorGrid(SearchKind kind = ByName, std::string_view text = {});
    /// False if the grid does not show the selected armor.
    bool HighlightSelectedArmor();
    void FillOptionCombo();
    void ResetInput();
    void ResetAndReload();
    void RefuseAndReset(const char* refusal);
    void UpdateControlStates();

    CODBCStatement m_db;
    ItemMap m_items;
    std::vector<SMONTHLY_ARMOR_EVENT> m_events;
    bool m_eventsLoaded = false;
    std::vector<SMONTHLY_ARMOR_ITEM> m_armors;
    std::vector<SMONTHLY_OPTION_ITEM> m_options;

    const SMONTHLY_ARMOR_ITEM* m_selectedArmor = nullptr; ///< In m_armors, which is loaded only once.
    std::optional<SMONTHLY_ARMOR_EVENT> m_selectedEvent;
    bool m_modifying = false; ///< The input holds the selected event.

    CTextField* m_eventNum = new CTextField("eventNumEdit", CTextField::ReadOnly);
    PeriodFields m_period{"period"};
    CChoiceField* m_option = new CChoiceField("optionChoice");
    CNumberField<std::int32_t>* m_optionDays = new CNumberField<std::int32_t>("optionDaysEdit", 0);
    CChoiceField* m_searchKind = new CChoiceField("searchKind", {{"Name", ByName}, {"ItemIndex", ByItemIndex}});
    CTextField* m_searchText = new CTextField("searchEdit");
    CDVGridCtrl* m_armorGrid = new CDVGridCtrl("armorGrid");
    CDVGridCtrl* m_eventGrid = new CDVGridCtrl("eventGrid");
    QPushButton* m_insert = Button("insertButton", "insert", [this] { OnBnClickedInsert(); });
    QPushButton* m_modify = Button("modifyButton", "Modify", [this] { OnBnClickedModify(); });
    QPushButton* m_delete = Button("deleteButton", "Delete", [this] { OnBnClickedDelete(); });
};
