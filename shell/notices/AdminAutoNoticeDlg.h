#pragma once

#include "shell/context/ToolWindow.h"
#include "shell/notices/AutoNoticeStore.h"
#include "shell/widgets/ReportCtrl.h"

/// The notices that the game servers repeat on their own.
class CAdminAutoNoticeDlg : public CToolWindow
{
public:
    CAdminAutoNoticeDlg(IToolContext& context, QWidget* owner);

private:
    enum Columns
    {
        IndexColumn,
        TextColumn,
    };

    bool OnInitDialog() override;
    void OnBnClickedInsert();
    void OnBnClickedDelete();
    void OnBnClickedUp() { MoveSelectedNotice(-1); }
    void OnBnClickedDown() { MoveSelectedNotice(+1); }
    void OnBnClickedUpdateDB();
    void OnBnClickedGameServerReload();

    /// Takes the settings and the notices from the window. False if a field was refused.
    bool UpdateNoticeInfo(std::vector<SADMIN_NOTICE_STRING>& notices);
    void ShowSettings();
    void MoveSelectedNotice(int step);
    void RenumberAndSelect(int row);

    CODBCStatement m_db;
    SADMIN_NOTICE_INFO m_info;
    /// As loaded.
    std::vector<std::string> m_storedTexts;

    CRadioGroup* m_useFlag = new CRadioGroup("useFlag", {"Yes", "No"});
    CNumberField<std::int32_t>* m_loopMinutes = new CNumberField<std::int32_t>("loopTimeEdit");
    CNumberField<std::int32_t>* m_intervalSeconds = new CNumberField<std::int32_t>("intervalTimeEdit");
    CReportCtrl* m_list = new CReportCtrl("noticeList", "Idx, 50;Notice String, 720", TextColumn);
};
