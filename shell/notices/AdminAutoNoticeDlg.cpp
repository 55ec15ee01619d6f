#include "shell/notices/AdminAutoNoticeDlg.h"

namespace
{

constexpr int MAX_NOTICES = 20;
constexpr int YES = 0;
constexpr int NO = 1;
constexpr std::int32_t MAX_LOOP_MINUTES = 7 * 24 * 60;
constexpr std::int32_t MIN_INTERVAL_SECONDS = 5;
constexpr std::int32_t MAX_INTERVAL_SECONDS = 24 * 60 * 60;

} // namespace

CAdminAutoNoticeDlg::CAdminAutoNoticeDlg(IToolContext& context, QWidget* owner)
    : CToolWindow("Admin Auto Notice Management", context, owner)
{
    Column{
        Row{Form{{"Use Flag:", m_useFlag},
                 {"Loop Time:", m_loopMinutes, "(min)"},
                 {"Interval Time:", m_intervalSeconds, "(sec)"}},
            Share(4, Stretch{})},
        Share(1, Row{m_list, Column{Button("insertButton", "Insert", [this] { OnBnClickedInsert(); }),
                                    Button("deleteButton", "Delete", [this] { OnBnClickedDelete(); }),
                                    Button("upButton", "UP", [this] { OnBnClickedUp(); }),
                                    Button("downButton", "DOWN", [this] { OnBnClickedDown(); }), Stretch{}}}),
        Buttons{Button("updateButton", "Update DB", [this] { OnBnClickedUpdateDB(); }),
                Button("reloadButton", "GameServer reload", [this] { OnBnClickedGameServerReload(); }),
                // Not the default button: Enter in a field would close the window and lose the edits.
                CancelButton("OK")},
    }
        .ApplyTo(this);
    resize(sizeHint().width(), 600);
}

bool CAdminAutoNoticeDlg::OnInitDialog()
{
    const auto fail = [this](const std::string& text) {
        Tell(this, text);
        Tell(this, "Can not load AdminAutoNotice from DB !!");
        return false;
    };
    if (!ConnectDBServer(this, Context(), m_db))
        return false;
    const auto info = LoadAutoNoticeInfo(m_db);
    if (!info)
        return fail(WithMisfit("DBQueryLoadAdminNoticeInfo error !!", info));
    const auto notices = LoadAutoNoticeStrings(m_db);
    if (!notices)
        return fail(WithMisfit("DBQueryLoadNoticeStringList error !!", notices));

    if (!info.rows.empty())
        m_info = info.rows.front();
    ShowSettings();
    for (const SADMIN_NOTICE_STRING& notice : notices.rows)
    {
        m_storedTexts.push_back(notice.Text.String());
        m_list->InsertItem({std::to_string(m_list->GetItemCount() + 1), m_storedTexts.back()});
    }
    return true;
}

void CAdminAutoNoticeDlg::ShowSettings()
{
    m_useFlag->SetValue(m_info.UseFlag != 0 ? YES : NO);
    m_loopMinutes->SetValue(m_info.LoopTime / 60);
    m_intervalSeconds->SetValue(m_info.IntervalTime);
}

bool CAdminAutoNoticeDlg::UpdateNoticeInfo(std::vector<SADMIN_NOTICE_STRING>& notices)
{
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    if (!m_loopMinutes->Read(minutes) || !m_intervalSeconds->Read(seconds))
        return false;
    m_info.UseFlag = m_useFlag->Value() == YES;
    m_info.LoopTime = 60 * std::clamp(minutes, 1, MAX_LOOP_MINUTES);
    m_info.IntervalTime = std::clamp(seconds, MIN_INTERVAL_SECONDS, MAX_INTERVAL_SECONDS);
    ShowSettings();

    for (int row = 1; row <= m_list->GetItemCount(); ++row)
    {
        const std::string text = m_list->GetItemText(row, TextColumn);
        // The rows may have moved, so a row that still holds any of the stored texts holds it left alone.
        const auto stored = std::ranges::find(m_storedTexts, text);
        const std::string_view given = stored != m_storedTexts.end() ? std::string_view(*stored) : std::string_view();
        notices.push_back({row, Edited<sizeof(SADMIN_NOTICE_STRING::Text)>(given, text).Field()});
        m_list->SetItem(row, TextColumn, notices.back().Text);
    }
    return true;
}

void CAdminAutoNoticeDlg::OnBnClickedInsert()
{
    if (m_list->GetItemCount() >= MAX_NOTICES)
        return Tell(this, "Can't insert Notice String !!");
    m_list->EnsureVisible(m_list->InsertItem({std::to_string(m_list->GetItemCount() + 1), "Input ..."}), TextColumn);
}

void CAdminAutoNoticeDlg::OnBnClickedDelete()
{
    if (const std::optional<int> row = m_list->GetSelectedRow())
    {
        m_list->DeleteRow(*row);
        RenumberAndSelect(*row);
    }
}

void CAdminAutoNoticeDlg::MoveSelectedNotice(int step)
{
    const std::optional<int> row = m_list->GetSelectedRow();
    if (!row || *row + step < 1 || *row + step > m_list->GetItemCount())
        return;
    m_list->SwapItems(*row, *row + step);
    RenumberAndSelect(*row + step);
}

void CAdminAutoNoticeDlg::RenumberAndSelect(int row)
{
    for (int each = 1; each <= m_list->GetItemCount(); ++each)
        m_list->SetItem(each, IndexColumn, std::to_string(each));
    m_list->setFocus();
    m_list->SelectRows(row);
}

void CAdminAutoNoticeDlg::OnBnClickedUpdateDB()
{
    std::vector<SADMIN_NOTICE_STRING> notices;
    if (!UpdateNoticeInfo(notices))
        return;
    if (!Context().IsPreServerConnected())
        return Tell(this, "disconnected from PreServer !!");

    const CWaitCursor wait;
    const bool infoStored = StoreAutoNoticeInfo(m_db, m_info);
    const bool textsStored = StoreAutoNoticeStrings(m_db, notices);
    for (const bool stored : {infoStored, textsStored})
        if (!stored)
            Tell(this, "DBQueryUpdateAdminNoticeInfo error !!");
    if (infoStored && textsStored)
        Tell(this, "Success update DB.");
}

void CAdminAutoNoticeDlg::OnBnClickedGameServerReload()
{
    Tell(this, Context().SendMsgTypeToPreServer(T_PA_ADMIN_RELOAD_ADMIN_NOTICE_SYSTEM)
                   ? "Success send message that GameServer reload AadminAutoNotice Information."
                   : "disconnected from PreServer !!");
}
