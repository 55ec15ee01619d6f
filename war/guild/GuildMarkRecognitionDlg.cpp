/*
 * Lists the waiting marks with a tick box each, and on OK approves the ticked ones. The ticks live
 * only in the grid, as the image number of each box's cell, and each row carries its guild's UID
 * as row data. GetTickedGuilds joins the two for OnOK.
 */
#include "war/guild/GuildMarkRecognitionDlg.h"

#include "war/WarTexts.h"
#include "war/guild/GuildMarkCell.h"

#include <QShortcut>

namespace
{

constexpr int MARK_COLUMN = 3;
constexpr int TICK_COLUMN = 4;

// In the grid's image list.
constexpr int UNTICKED = 0;
constexpr int TICKED = 1;

// Any image other than TICKED turns into TICKED.
int Toggled(int image)
{
    return image == TICKED ? UNTICKED : TICKED;
}

} // namespace

CGuildMarkRecognitionDlg::CGuildMarkRecognitionDlg(CODBCStatement& db, const IToolContext& context, QWidget* owner)
    : CDialogBase("Guild Mark Recognition", owner), m_db(db), m_context(context)
{
    Column{m_grid, Buttons{OkButton(), CancelButton()}}.ApplyTo(this);
    resize(520, 420);
    connect(m_grid, &CGridCtrl::Clicked, this, &CGuildMarkRecognitionDlg::OnGridClicked);
    // Space acts as a click on the tick box of the row in focus, so it passes the same permission
    // check.
    const auto tickFocusRow = [this] { OnGridClicked(m_grid->GetFocusCell().row, TICK_COLUMN); };
    new QShortcut(Qt::Key_Space, m_grid, tickFocusRow, Qt::WidgetShortcut);
}

bool CGuildMarkRecognitionDlg::OnInitDialog()
{
    m_grid->InitFixedGrid({"NUM", "GuildUID", "GuildName", "MarkImage", "ALL"});
    m_grid->SetHeaderImage(TICK_COLUMN, UNTICKED);
    m_grid->setIconSize(GUILD_MARK_PIXELS.expandedTo({0, 16})); // High enough for the boxes too.
    // Set before loading, so that the header still has its box if the load fails.
    m_grid->SetImageList(CGridCtrl::CheckImages());
    DBLoadWaitingMarks();
    m_grid->AutoSizeAll();
    return true;
}

void CGuildMarkRecognitionDlg::DBLoadWaitingMarks()
{
    const auto loaded = LoadWaitingMarks(m_db);
    if (!loaded)
        return Tell(this, WithMisfit("DB Execute Error !!(CGuildMarkRecognitionDlg::DBLoadWaitingMarks)", loaded));
    // The boxes must come first, as UNTICKED and TICKED are indexes into this list; the marks
    // follow from 2 on.
    std::vector<QIcon> images = CGridCtrl::CheckImages();
    for (const SGUILD_MARK_WAITING& mark : loaded.rows)
    {
        // The row count includes the header, so the first mark gets number 1.
        const int row = m_grid->AppendRow(
            {std::to_string(m_grid->GetRowCount()), std::to_string(mark.GuildUID), mark.GuildName}, mark.GuildUID);
        // A mark that does not decode leaves its cell without a picture, but its row can still be
        // ticked.
        ShowGuildMark(mark.MarkImage, *m_grid->GetCell(row, MARK_COLUMN), images);
        CGridCell tick = *m_grid->GetCell(row, TICK_COLUMN);
        tick.SetImage(UNTICKED);
        tick.SetBackClr(GUILD_MARK_BACKGROUND);
    }
    m_grid->SetImageList(std::move(images));
}

void CGuildMarkRecognitionDlg::OnGridClicked(int row, int column)
{
    if (column != TICK_COLUMN || row < 0)
        return;
    if (!CheckPermission(this, m_context))
        return;
    // Without a cell to toggle, the click counts as one on the header.
    if (std::optional<CGridCell> cell = m_grid->GetCell(row, TICK_COLUMN))
        return cell->SetImage(Toggled(cell->GetImage()));

    const int image = Toggled(m_grid->GetHeaderImage(TICK_COLUMN));
    m_grid->SetHeaderImage(TICK_COLUMN, image);
    // All rows take the header's new image, whatever they had: with 2 of 5 ticked and the header
    // not, a click ticks all 5.
    for (int each = 1; each < m_grid->GetRowCount(); ++each)
        m_grid->GetCell(each, TICK_COLUMN)->SetImage(image);
}

void CGuildMarkRecognitionDlg::OnOK()
{
    const std::vector<std::uint32_t> guilds = GetTickedGuilds();
    if (m_context.IsAdministrator() && !guilds.empty())
    {
        // Cancelling here, or failing the permission check, keeps the dialog open with its ticks.
        if (!AskOkCancel(this, Format("Will you accept %d selected brigade mark?", guilds.size())))
            return;
        if (!CheckPermission(this, m_context))
            return;
        // Stops at the first failure: the guilds after it are not tried, and nothing here takes
        // back the approvals before it.
        if (!std::ranges::all_of(guilds, [this](std::uint32_t guildUid) { return DBAcceptMark(guildUid); }))
            Tell(this, "DB Execute Error !!(CGuildMarkRecognitionDlg::DBAcceptMark)");
    }
    EndDialog(true);
}

bool CGuildMarkRecognitionDlg::DBAcceptMark(std::uint32_t guildUid)
{
    return StoreMarkState(m_db, guildUid, GUILD_MARK_NORMAL);
}

std::vector<std::uint32_t> CGuildMarkRecognitionDlg::GetTickedGuilds() const
{
    std::vector<std::uint32_t> guilds;
    for (int row = 1; row < m_grid->GetRowCount(); ++row)
        if (m_grid->GetCell(row, TICK_COLUMN)->GetImage() == TICKED)
            guilds.push_back(static_cast<std::uint32_t>(m_grid->GetRowData(row)));
    return guilds;
}
