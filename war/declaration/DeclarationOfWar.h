#pragma once

#include "shell/context/ToolContext.h"
#include "shell/widgets/DVGridCtrl.h"
#include "shell/widgets/DialogBase.h"
#include "war/declaration/DeclarationStore.h"

/// Lists the declarations of war and changes their times. The field servers read them when they start.
class CDeclarationOfWar : public CDialogBase
{
public:
    CDeclarationOfWar(CODBCStatement& db, const IToolContext& context, QWidget* owner);

private:
    struct Selection
    {
        std::uint8_t step = 0;
        std::uint8_t influence = 0;
        std::uint8_t selectCount = 0;
    };

    bool OnInitDialog() override;

    void OnBnClickedSelect();
    void OnBnClickedUpdateStepStart();
    void OnBnClickedUpdateSelectCount();
    void OnBnClickedUpdateMSStart();
    void OnBnClickedUpdateForbid();

    /// Refuses when what the update is built from did not load.
    bool ConfirmUpdate(bool loaded);
    /// The step that is to change, once the operator has confirmed.
    std::optional<Selection> ConfirmStepUpdate();
    void FinishUpdate(bool stored, const char* what);

    void LoadDeclarationOfWarInfo();
    void InitWarGrid();
    void FillWarGrid();

    CODBCStatement& m_db;
    const IToolContext& m_context;
    std::vector<SDECLARATION_OF_WAR> m_declarations;
    // The two halves load and are changed apart: a step's change writes nothing of the forbidden time, and the other
    // way round, so a half that failed to load stops only its own updates.
    bool m_declarationsLoaded = false;
    bool m_forbidTimeLoaded = false;

    CDVGridCtrl* m_grid = new CDVGridCtrl("declarationGrid");
    CNumberField<std::uint8_t>* m_step = new CNumberField<std::uint8_t>("stepEdit", 0, CLOSING_WAR_STEP);
    CNumberField<std::uint8_t>* m_influence = new CNumberField<std::uint8_t>("influenceEdit", 0, INFLUENCE_OSWYN);
    CNumberField<std::uint8_t>* m_selectCount = new CNumberField<std::uint8_t>("selectCountEdit", 0, 5);
    CDateTimeField* m_stepStart = new CDateTimeField("stepStart");
    CDateTimeField* m_mothershipStart = new CDateTimeField("mothershipStart");
    CChoiceField* m_forbidDay = new CChoiceField("forbidDay");
    CDateTimeField* m_forbidStart = new CDateTimeField("forbidStart", CDateTimeField::TimeOnly);
    CDateTimeField* m_forbidEnd = new CDateTimeField("forbidEnd", CDateTimeField::TimeOnly);
};
