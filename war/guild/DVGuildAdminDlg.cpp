#include "war/guild/DVGuildAdminDlg.h"

#include "common/db/VornDBHelper.h"
#include "war/WarTexts.h"
#include "war/guild/EditGuildDlg.h"
#include "war/guild/GuildMarkCell.h"
#include "war/guild/GuildMarkRecognitionDlg.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace
{

void InitViewGrid(CDVGridCtrl& grid, const std::vector<const char*>& titles)
{
    grid.InitGrid(titles);
    grid.SetEditable(false);
    grid.SetSingleRowSelection(false);
    grid.SetHeaderSort(false);
}

} // namespace

CDVGuildAdminDlg::CDVGuildAdminDlg(IToolContext& context, QWidget* owner)
    : CToolWindow("Dravel Guild Admin Tool", context, owner)
{
    Column{
        Row{"Guild Name:", Share(1, m_name), Button("searchNameButton", "OK", [this] { OnBnClickedSearchName(); }),
            "Guild UID:", m_uid, Button("searchUidButton", "OK", [this] { OnBnClickedSearchUID(); }),
            Share(2, Stretch{})},
        Share(3, Row{Share(9, Column{"Guild Information(DB)", m_infoGrid}),
                     Share(16, Column{"Guild Member List", m_memberGrid})}),
        Share(2, Column{"Guild Item List", m_itemGrid}),
        Row{Button("editGuildButton", "Edit Guild", [this] { OnBnClickedEditGuild(); }),
            Button("markRecognitionButton", "Guild Mark Recognition", [this] { OnBnClickedMarkRecognition(); }),
            Stretch{}, OkButton()},
    }
        .ApplyTo(this);
    resize(1260, 820);

    // At the window's least size the name field still shows a whole name, of as many bytes as the field holds, in
    // Hangul (two bytes each) or in Latin letters (a digit's width each: the average of a font with Hangul counts its
    // wide characters too); and the information shows its longest title beside its longest value.
    const QFontMetrics metrics = fontMetrics();
    const int digit = metrics.horizontalAdvance(QLatin1Char('0'));
    const auto bytes = static_cast<int>(GuildNameText::MAX_LENGTH);
    m_name->setMinimumWidth(std::max(metrics.horizontalAdvance(QString(bytes / 2, QChar(0xD55C))), bytes * digit) +
                            2 * digit);
    m_infoGrid->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("GuildMaster CharacterUniqueNumber")) +
                                metrics.horizontalAdvance(QString::fromLatin1(GetGuildMarkStateString(1))) + 4 * digit +
                                m_infoGrid->verticalScrollBar()->sizeHint().width() + 2 * m_infoGrid->frameWidth());

    m_infoGrid->setIconSize(GUILD_MARK_PIXELS);
    connect(m_itemGrid, &CGridCtrl::Clicked, this, [this](int row) {
        if (row == 0)
            m_itemGrid->AutoSizeAll();
    });
}

bool CDVGuildAdminDlg::OnInitDialog()
{
    if (!ConnectGameDatabase(m_db))
        return TellDatabaseNotConnected();
    const DbResult items = CVornDBHelper::LoadItemInfo(m_db, m_items, Context().GetLocalization());
    const DbResult rares = CVornDBHelper::LoadRareItemInfo(m_db, m_rares, Context().GetLocalization());
    // Or a guild's storage would look emptier than it is.
    if (!items || !rares)
        Tell(this, "DB Execute Error !!(CDVGuildAdminDlg::OnInitDialog)");
    ClearGuild();
    return true;
}

void CDVGuildAdminDlg::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == m_name)
        OnBnClickedSearchName();
    else if (enter && focusWidget() == m_uid)
        OnBnClickedSearchUID();
    else
        CToolWindow::keyPressEvent(event);
}

void CDVGuildAdminDlg::OnBnClickedSearchName()
{
    m_uid->SetValue(0);
    ClearGuild();
    std::string name;
    if (!m_name->Read(name))
        return;
    if (name.empty())
        return void(Refuse(m_name, "Please, input GuildName"));
    if (name.size() > GuildNameText::MAX_LENGTH)
        return void(Refuse(m_name, "Error !!. Invalid GuildName"));
    Search(name, 0);
}

void CDVGuildAdminDlg::OnBnClickedSearchUID()
{
    m_name->SetText("");
    ClearGuild();
    std::uint32_t guildUid = 0;
    if (!m_uid->Read(guildUid))
        return;
    if (guildUid == 0)
        return void(Refuse(m_uid, "Please, input GuildUID"));
    Search({}, guildUid);
}

void CDVGuildAdminDlg::OnBnClickedEditGuild()
{
    if (!IsValidGuildUID(m_guild.GuildUID))
        return Tell(this, "Guild information is invalid !!\n First, search guild.");
    if (!CheckPermission(this, Context()))
        return;
    CEditGuildDlg editor(m_guild, Context().IsAdministrator(), *this);
    if (!editor.DoModal())
        return;
    const SGUILD_INFO& edited = editor.GetGuild();
    const bool changed = edited.GuildName != m_guild.GuildName || edited.MarkState != m_guild.MarkState;
    if (changed && CheckPermission(this, Context()) && UpdateGuild2DB_(edited))
        SearchAgain();
}

void CDVGuildAdminDlg::OnBnClickedMarkRecognition()
{
    if (CGuildMarkRecognitionDlg(m_db, Context(), this).DoModal() && IsValidGuildUID(m_guild.GuildUID))
        SearchAgain();
}

void CDVGuildAdminDlg::ClearGuild()
{
    m_guild = {};
    InitInfoGrid();
    InitMemberGrid();
    InitItemGrid();
}

void CDVGuildAdminDlg::Search(const GuildNameText& name, std::uint32_t guildUid)
{
    const CWaitCursor wait;
    if (!DBGetGuildInfo(name, guildUid))
        return;
    GetGuildMembers();
    GetGuildItems();
}

void CDVGuildAdminDlg::SearchAgain()
{
    m_uid->SetValue(m_guild.GuildUID);
    OnBnClickedSearchUID();
}

bool CDVGuildAdminDlg::DBGetGuildInfo(const GuildNameText& name, std::uint32_t guildUid)
{
    constexpr const char* NOT_FOUND = "Corresponding guild does not exist !!";
    if (name.IsEmpty() && !IsValidGuildUID(guildUid))
        return Refuse(m_uid, NOT_FOUND);
    auto loaded = LoadGuild(m_db, name, guildUid);
    if (!loaded || !loaded.row)
        return Refuse(name.IsEmpty() ? static_cast<QWidget*>(m_uid) : m_name,
                      loaded ? NOT_FOUND : WithMisfit("DB Execute Error !!(CDVGuildAdminDlg::DBGetGuildInfo)", loaded));
    m_guild = std::move(*loaded.row);
    FillInfoGrid();
    return true;
}

void CDVGuildAdminDlg::GetGuildMembers()
{
    const auto loaded = LoadGuildMembers(m_db, m_guild.GuildUID);
    if (!loaded)
        return Tell(this, WithMisfit("DB Execute Error !!(CDVGuildAdminDlg::GetGuildMembers)", loaded));
    for (const GuildMember& member : loaded.rows)
        m_memberGrid->AppendRow(GetGuildMemberTexts(m_memberGrid->GetRowCount(), member));
    m_memberGrid->AutoSizeAll();
}

void CDVGuildAdminDlg::GetGuildItems()
{
    auto loaded = LoadGuildItems(m_db, m_guild.GuildUID, m_items);
    if (!loaded)
        return Tell(this, "GetGuildItems ExecuteQuery Error !!");

    bool allCounted = true;
    for (CharacterItemRecord& item : loaded.rows)
    {
        if (CanHaveEnchants(item.Kind))
        {
            const auto count = LoadGuildItemEnchantCount(m_db, item.UniqueNumber);
            item.NumOfEnchants = count.row.value_or(0);
            allCounted = allCounted && count;
        }
        AddItemGridRow(item);
    }
    m_itemGrid->AutoSizeAll();
    if (!allCounted)
        Tell(this, "Error : Get Enchant Count");
}

bool CDVGuildAdminDlg::DBIsGuildNameExist(const GuildNameText& name)
{
    const DbResult found = FindGuildName(m_db, name);
    if (!found)
        Tell(this, "DB Query error !!");
    return !found || found.rowCount > 0;
}

bool CDVGuildAdminDlg::UpdateGuild2DB_(const SGUILD_INFO& guild)
{
    if (!StoreGuild(m_db, guild))
        return Refuse(this, "DB Query error !!(CDVGuildAdminDlg::UpdateGuild2DB_)");
    // The guild itself has changed by now, and is to be shown so whatever happens here.
    if (!SpreadGuildName(m_db, guild))
        Tell(this, "DB Execute Error !!(CDVGuildAdminDlg::UpdateGuild2DB_)");
    return true;
}

void CDVGuildAdminDlg::InitInfoGrid()
{
    InitViewGrid(*m_infoGrid, {"Classification", "Value"});
}

void CDVGuildAdminDlg::InitMemberGrid()
{
    InitViewGrid(*m_memberGrid, {"Num", "Account Name", "Character Name", "Unitkind", "InfluenceType", "Level", "Fame",
                                 "PvP Win", "PvP Loss", "Guild Rank"});
}

void CDVGuildAdminDlg::InitItemGrid()
{
    constexpr auto TEXT = CGridCtrl::CompareText;
    constexpr auto NUMBER = CGridCtrl::CompareNumbers;
    constexpr std::pair<const char*, CGridCtrl::Compare> COLUMNS[] = {
        {"Count", NUMBER},         {"Item UID", NUMBER},  {"Item Name", TEXT},       {"Item Num", NUMBER},
        {"Rare Prefix", TEXT},     {"Rare Suffix", TEXT}, {"Enchant Count", NUMBER}, {"Attach Info", TEXT},
        {"Item Position", NUMBER}, {"Counts", NUMBER},    {"EffectItemNum", TEXT},   {"ShapeItemNum", TEXT},
        {"Created Time", TEXT}};

    std::vector<const char*> titles;
    for (const auto& [title, compare] : COLUMNS)
    {
        m_itemGrid->SetColumnCompare(static_cast<int>(titles.size()), compare);
        titles.push_back(title);
    }
    InitViewGrid(*m_itemGrid, titles);
    m_itemGrid->SetHeaderSort(true);
}

void CDVGuildAdminDlg::FillInfoGrid()
{
    InitInfoGrid();
    const auto text = [this](const char* label, std::string_view value) {
        return m_infoGrid->AppendRow({label, value});
    };
    const auto number = [&](const char* label, std::int64_t value) { text(label, std::to_string(value)); };
    text("GuildName", m_guild.GuildName);
    number("GuildUniqueNumber", m_guild.GuildUID);
    number("GuildMaster CharacterUniqueNumber", m_guild.MasterCharacterUID);
    number("GuildMemberCapacity", m_guild.MemberCapacity);
    text("GuildState", GetGuildStateString(m_guild.GuildState));
    text("GuildDismemberDate", m_guild.DismemberDate.GetDateTimeString());
    number("GuildMarkVersion", m_guild.MarkVersion);
    number("GuildMarkSize", m_guild.MarkSize);
    number("GuildBattleWinCount", m_guild.BattleWinCount);
    number("GuildBattleLossCount", m_guild.BattleLossCount);
    number("GuildTotalFame", m_guild.TotalFame);
    number("GuildMonthlyFame", m_guild.MonthlyFame);
    text("GuildMarkState", GetGuildMarkStateString(m_guild.MarkState));
    const int markRow = text("GuildMarkImage", "");
    number("GuildMemberCardCashPrice", m_guild.MemberCardCashPrice);

    std::vector<QIcon> images;
    if (!ShowGuildMark(m_guild.MarkImage, *m_infoGrid->GetCell(markRow, 1), images))
        m_infoGrid->SetItem(markRow, 1, "None");
    m_infoGrid->SetImageList(std::move(images));
    m_infoGrid->AutoSizeAll();
}

void CDVGuildAdminDlg::AddItemGridRow(const CharacterItemRecord& item)
{
    m_itemGrid->AppendRow(GetGuildItemTexts(m_itemGrid->GetRowCount(), item, m_rares));
}
