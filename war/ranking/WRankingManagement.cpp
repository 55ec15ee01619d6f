/*
 * Opens the two database connections of the world ranking and does the database work for its two
 * dialogs. The game database is required, while a missing world database leaves the window usable
 * for local work. The ranking steps first call LoadRegistration for the service's number and
 * group, and stop with its refusal if there is one. Upload and download then use the same
 * RankingTransfer with the databases exchanged.
 */
#include "war/ranking/WRankingManagement.h"

#include "common/db/VornDBHelper.h"
#include "common/util/LockedVector.h"
#include "war/ranking/DlgMsgBox.h"
#include "war/ranking/WRSeviceSettingDlg.h"
#include "war/ranking/WRUpdateRanking.h"

namespace
{

using Helper = CVornDBHelper;

/// Copies one ranking from one database to the other, if all of it can be read.
struct RankingTransfer
{
    CODBCStatement& from;
    CODBCStatement& to;
    // Handed to both the read and the write.
    std::int32_t serviceUid;

    /// The read that failed, which may name a stored value that did not fit its field.
    DbResult readFailure{DbStatus::Ok};

    // Ranker is deduced from both functions, so a reader and a writer of different rankings do not
    // compile together.
    template <class Ranker>
    bool operator()(DbResult (*read)(CODBCStatement&, std::int32_t, std::vector<Ranker>&),
                    bool (*write)(CODBCStatement&, std::int32_t, const std::vector<Ranker>&))
    {
        // The whole ranking is collected in memory first, so a read that fails halfway writes
        // nothing.
        CLockedVector<Ranker> rankers;
        DbResult result = read(from, serviceUid, rankers);
        if (!result)
        {
            // A failed write leaves readFailure at Ok, so the callers' messages can add detail for
            // reads alone.
            readFailure = std::move(result);
            return false;
        }
        return write(to, serviceUid, rankers);
    }
};

} // namespace

CWRankingManagement::CWRankingManagement(IToolContext& context, QWidget* owner)
    : CToolWindow("WorldRanking management", context, owner)
{
    // The dialogs are temporaries that live until DoModal returns, so the reference they keep to
    // this window stays valid.
    Column{Button("serviceSettingButton", "1. Service Setting", [this] { CWRSeviceSettingDlg(*this).DoModal(); }),
           Button("updateRankingButton", "2. Update World Ranking", [this] { CWRUpdateRanking(*this).DoModal(); }),
           Stretch{}, Buttons{OkButton()}}
        .ApplyTo(this);
    resize(360, 130);
}

bool CWRankingManagement::OnInitDialog()
{
    if (!ConnectGameDatabase(m_game))
    {
        const DatabaseAddress& address = Context().GetServerGroupInfo().database;
        Tell(this, Format("Can not connect DBServer<%s(%s:%d)> !!", address.name, address.server, address.port));
        return false;
    }
    CDlgMsgBox question(this);
    // Dismissing the question cancels the opening of the window, as neither database has then been
    // chosen.
    if (!question.DoModal())
        return false;
    // The outcome is not passed on. Without the world, CWRUpdateRanking disables the steps that
    // need it.
    ConnectWorldDatabase(question.IsLive());
    return true;
}

void CWRankingManagement::ConnectWorldDatabase(bool live)
{
    const Settings& settings = Context().GetSettings();
    // A copy, because the port is replaced. Live and test share the rest of the address, login
    // included.
    DatabaseAddress address = settings.deployment.worldRanking;
    address.port = live ? settings.worldRankingLivePort : settings.worldRankingTestPort;
    // An empty login counts as no connection, and Init is then not tried.
    if (address.login.empty() || !m_world.Init(settings.deployment.odbc, address))
        Tell(this, Format("Can not connect WRanking DBServer<%s(%s:%d)>%s !!", address.name, address.server,
                          address.port, live ? "" : " for TestServer"));
}

// The caller passes its own window, so that the message belongs to the dialog in which the button
// was pressed.
bool CWRankingManagement::CheckPreServer(QWidget* window) const
{
    if (Context().IsPreServerConnected())
        return true;
    Tell(window, "Disconnected from PreServer !!");
    return false;
}

bool CWRankingManagement::DBQ_UpdateSelfServiceInfo(const SWRK_SERVICE_INFO& service)
{
    return StoreOwnService(m_game, m_world, service);
}

bool CWRankingManagement::DBQ_DeleteSelfServiceInfo(std::int32_t serviceUid)
{
    return DeleteOwnService(m_game, m_world, serviceUid);
}

bool CWRankingManagement::DBQ_UpdateServerGroupInfo(const SWRK_SERVER_GROUP_INFO& group)
{
    return StoreOwnServerGroup(m_game, group);
}

bool CWRankingManagement::DBQ_DeleteServerGroupInfo(std::int32_t serviceUid, std::int32_t serverGroupId)
{
    return DeleteOwnServerGroup(m_game, m_world, serviceUid, serverGroupId);
}

std::string CWRankingManagement::DBQ_UpdateAllServiceList()
{
    return CopyServiceList(m_game, m_world) ? "Success to update all service list."
                                            : "DBQ_UpdateAllServiceList fail !!";
}

std::string CWRankingManagement::DBQ_ArrangeLocalRanking()
{
    // The text completes "Can't ... !!" in the refusal, as in "Can't arrange LocalRanking !!, You
    // have to register this Service to WorldRankingServer."
    const Registration own = LoadRegistration("arrange LocalRanking");
    if (!own.refusal.empty())
        return own.refusal;
    // The three rankings are arranged one after the other, and the first failure ends the step
    // with a text that names it.
    if (!Helper::ArrangeSelfLevelRanking(m_game, own.serviceUid, own.group))
        return "Can't arrange Local LevelRanking !!";
    if (!Helper::ArrangeSelfFameRanking(m_game, own.serviceUid, own.group))
        return "Can't arrange Local FameRanking !!";
    if (!Helper::ArrangeSelfPVPRanking(m_game, own.serviceUid, own.group))
        return "Can't arrange Local PvPRanking !!";
    return "Success to arrange local ranking.";
}

std::string CWRankingManagement::DBQ_UploadLocalRanking()
{
    const Registration own = LoadRegistration("update WorldRanking");
    if (!own.refusal.empty())
        return own.refusal;
    RankingTransfer upload{m_game, m_world, own.serviceUid};
    // A failure in the level ranking means that fame and PVP are not tried. The single transfer
    // object is used for all three, so the failed read is still in it for the message.
    const bool done = upload(Helper::GetLevelRanking, Helper::UploadLevelRankingToWRankingServer) &&
                      upload(Helper::GetFameRanking, Helper::UploadFameRankingToWRankingServer) &&
                      upload(Helper::GetPVPRanking, Helper::UploadPVPRankingToWRankingServer);
    return done ? "Success to upload local ranking to world ranking server ."
                : WithMisfit("DBQ_UploadLocalRanking fail !!", upload.readFailure);
}

std::string CWRankingManagement::DBQ_DownloadWorldRanking()
{
    const Registration own = LoadRegistration("update WorldRanking");
    if (!own.refusal.empty())
        return own.refusal;
    // The source is now the world and the target the game, the reverse of the upload.
    RankingTransfer download{m_world, m_game, own.serviceUid};
    const bool done = download(Helper::GetLevelRankingFromWRankingServer, Helper::InsertOtherLevelRankers) &&
                      download(Helper::GetFameRankingFromWRankingServer, Helper::InsertOtherFameRankers) &&
                      download(Helper::GetPVPRankingFromWRankingServer, Helper::InsertOtherPVPRankers);
    return done ? "Success to download world ranking."
                : WithMisfit("DBQ_DownloadWorldRanking fail !!", download.readFailure);
}

// An empty refusal promises that serviceUid and group are filled, so callers must test it before
// using them. The records are read anew at each call, so a change made in the settings dialog
// counts at once.
CWRankingManagement::Registration CWRankingManagement::LoadRegistration(const char* action)
{
    const auto unregistered = [&](const char* what) {
        return Registration{Format("Can't %s !!, You have to register this %s to WorldRankingServer.", action, what)};
    };
    const auto service = DBQ_LoadSelfServiceInfo();
    // A failed query is reported as such. Treated like a missing row, it would tell the operator
    // to register a service that may already be registered.
    if (!service)
        return {WithMisfit("DB Execute Error !!(CWRankingManagement::DBQ_LoadSelfServiceInfo)", service)};
    if (!service.row || !service.row->IsRegistered())
        return unregistered("Service");
    const auto group = DBQ_LoadServerGroupInfo();
    if (!group)
        return {WithMisfit("DB Execute Error !!(CWRankingManagement::DBQ_LoadServerGroupInfo)", group)};
    if (!group.row || !group.row->IsRegistered())
        return unregistered("ServerGroup");
    return {.serviceUid = service.row->ServiceUID, .group = *group.row};
}
