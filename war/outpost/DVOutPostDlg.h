/*
 * Declares the outpost window, whose m_outposts, m_loaded and grid are renewed together by
 * LoadOutPostInfo, at opening and after a successful update.
 */
#pragma once

#include "shell/context/ToolWindow.h"
#include "shell/widgets/DVGridCtrl.h"
#include "war/outpost/OutPostStore.h"

/// Lists the outposts, and changes their owners and next wars. The field servers read them when they start.
class CDVOutPostDlg : public CToolWindow
{
public:
    CDVOutPostDlg(IToolContext& context, QWidget* owner);

private:
    bool OnInitDialog() override;

    void OnBnClickedSelect();
    void OnBnClickedUpdate();

    void InitOutPostGrid();
    void LoadOutPostInfo();
    void FillOutPostGrid();

    CODBCStatement m_db;
    // Grid rows carry indexes into this vector, so changing it without calling FillOutPostGrid
    // would make Select pick the wrong outpost.
    std::vector<OutPostInfoRecord> m_outposts;
    // Tells an empty list from one that could not be read; updates are refused while it is false.
    bool m_loaded = false;

    CDVGridCtrl* m_grid = new CDVGridCtrl("outPostGrid");
    CNumberField<std::int32_t>* m_map = new CNumberField<std::int32_t>("outPostMapEdit");
    CNumberField<std::int32_t>* m_cityMap = new CNumberField<std::int32_t>("cityMapEdit");
    CDateTimeField* m_getTime = new CDateTimeField("getTime");
    CDateTimeField* m_nextWarTime = new CDateTimeField("nextWarTime");
    CNumberField<std::uint8_t>* m_nextWarTimeFlag = new CNumberField<std::uint8_t>("nextWarTimeSetEdit");
    CNumberField<std::uint8_t>* m_influence = new CNumberField<std::uint8_t>("influenceEdit");
    CNumberField<std::int32_t>* m_guild = new CNumberField<std::int32_t>("guildUidEdit");
};
