/*
 * Shows the outposts in a grid, lets the operator copy one into the fields below, and writes the
 * changed owner and next war back. Select works from the copies in m_outposts and does not go to
 * the database. Update collects the fields into a record, has PlanOutPostUpdate turn it into one
 * or two records or a refusal, stores those and then loads the list again. The grid's row data are
 * indexes into m_outposts, so the two have to be refilled together.
 */
#include "war/outpost/DVOutPostDlg.h"

#include "war/WarTexts.h"
#include "war/outpost/OutPostRules.h"

CDVOutPostDlg::CDVOutPostDlg(IToolContext& context, QWidget* owner) : CToolWindow("OutPost", context, owner)
{
    // The two map numbers tell the database which outpost to change, so they are filled by Select
    // and cannot be typed.
    SetReadOnly(m_map, true);
    SetReadOnly(m_cityMap, true);
    m_getTime->setEnabled(false);
    m_getTime->SetValue(Context().Now());
    m_nextWarTime->SetValue(Context().Now());

    Column{
        Share(1, m_grid),
        Buttons{Button("selectButton", "Select", [this] { OnBnClickedSelect(); })},
        Form{{"OutPostMap:", Row{m_map, Stretch{}}, "CityMap:", Row{m_cityMap, Stretch{}}},
             {"GetTime:", Row{m_getTime, Stretch{}},
              "Influence:", Row{m_influence, "0 : Monster, 2 : MRN , 4 : OSN", Stretch{}}},
             {"NextWarTime:", Row{m_nextWarTime, Stretch{}}, "GuildUID:", Row{m_guild, Stretch{}}},
             {"NextWarTimeSet:", Row{m_nextWarTimeFlag, Stretch{}}}},
        Buttons{Button("updateButton", "Update", [this] { OnBnClickedUpdate(); }), CancelButton("Close")},
    }
        .ApplyTo(this);
    resize(820, 420);
}

// A failed load does not close the window. It opens with an empty grid, and OnBnClickedUpdate then
// refuses to write.
bool CDVOutPostDlg::OnInitDialog()
{
    if (!ConnectGameDatabase(m_db))
        return TellCannotConnect();
    LoadOutPostInfo();
    return true;
}

void CDVOutPostDlg::OnBnClickedSelect()
{
    const int row = m_grid->GetFocusCell().row;
    if (row < 1)
        return;
    // The row number is not the index, since data rows start at 1 and the indexes at 0. The index
    // was attached to the row in FillOutPostGrid.
    const OutPostInfoRecord& outpost = m_outposts.at(m_grid->GetRowData(row));
    m_map->SetValue(outpost.OutPostMapIndex);
    m_cityMap->SetValue(outpost.CityMapIndex);
    m_getTime->SetValue(outpost.GetTime);
    m_nextWarTime->SetValue(outpost.NextWarTime);
    m_nextWarTimeFlag->SetValue(outpost.NextWarTimeFlag);
    m_influence->SetValue(outpost.Influence);
    m_guild->SetValue(outpost.GuildUID);
    // The paired outpost's war time is derived from the leading one's in PlanOutPostUpdate, so
    // anything typed here would be overwritten.
    EnableAll({m_nextWarTime, m_nextWarTimeFlag}, outpost.OutPostMapIndex != PAIRED_OUTPOST_MAP);
}

void CDVOutPostDlg::OnBnClickedUpdate()
{
    if (!CheckPermission(this, Context()))
        return;
    // Without the whole list the paired outpost would be missed.
    if (!m_loaded)
        return Tell(this, NOT_LOADED);
    // GetTime stays at its default in this record. It is display only, and StoreOutPost does not
    // send it.
    OutPostInfoRecord entered{.NextWarTime = m_nextWarTime->Value()};
    if (!m_map->Read(entered.OutPostMapIndex) || !m_cityMap->Read(entered.CityMapIndex) ||
        !m_nextWarTimeFlag->Read(entered.NextWarTimeFlag) || !m_influence->Read(entered.Influence) ||
        !m_guild->Read(entered.GuildUID))
        return;
    // The permission is checked a second time because the question can stay open for any length of
    // time.
    if (!AskOkCancel(this, RESTART_REMINDER) || !CheckPermission(this, Context()))
        return;

    // The clock is read after the question is answered, so the limits apply to the moment of
    // writing and not to that of the click.
    const OutPostUpdate change = PlanOutPostUpdate(entered, m_outposts, Context().Now());
    if (!change.refusal.empty())
        return Tell(this, change.refusal);
    // If this write fails, the outpost that the operator edited is left untouched. The "2" in the
    // text tells this failure from the next one.
    if (change.paired && !StoreOutPost(m_db, *change.paired))
        return Tell(this, "OutPost update error 2 !!");
    if (!StoreOutPost(m_db, change.outpost))
        return Tell(this, "OutPost update error !!");
    LoadOutPostInfo();
}

void CDVOutPostDlg::InitOutPostGrid()
{
    m_grid->InitGrid({"OutPostMap", "CityMap", "GetTime", "NextWarTime", "NextWarTimeSet", "Influence", "GuildUID"});
    m_grid->SetHeaderSort(false);
}

void CDVOutPostDlg::LoadOutPostInfo()
{
    // After a failed load the old rows are dropped too, so the grid does not show a stale list
    // while m_loaded is false.
    auto loaded = LoadOutPosts(m_db);
    m_loaded = static_cast<bool>(loaded);
    m_outposts.clear();
    if (loaded)
        m_outposts = std::move(loaded.rows);
    FillOutPostGrid();
}

void CDVOutPostDlg::FillOutPostGrid()
{
    InitOutPostGrid();
    for (std::int64_t index = 0; const OutPostInfoRecord& each : m_outposts)
        m_grid->AppendRow({std::to_string(each.OutPostMapIndex), std::to_string(each.CityMapIndex),
                           each.GetTime.GetDateTimeString(), each.NextWarTime.GetDateTimeString(),
                           std::to_string(each.NextWarTimeFlag), std::to_string(each.Influence),
                           std::to_string(each.GuildUID)},
                          index++);
    m_grid->AutoSizeAll();
}
