#pragma once

#include "shell/context/ToolWindow.h"
#include "war/ranking/ServiceStore.h"

/// World-ranking management. It holds the connections to the game's database and to the world's, and does the
/// database work of its two windows.
class CWRankingManagement : public CToolWindow
{
public:
    CWRankingManagement(IToolContext& context, QWidget* owner);

    using CToolWindow::Context;
    bool IsWorldConnected() const { return m_world.IsConnected(); }
    /// Refuses, over the window, unless the login window's PreServer connection is up.
    bool CheckPreServer(QWidget* window) const;

    DbRow<SWRK_SERVICE_INFO> DBQ_LoadSelfServiceInfo() { return LoadOwnService(m_game); }
    DbRow<SWRK_SERVER_GROUP_INFO> DBQ_LoadServerGroupInfo() { return LoadOwnServerGroup(m_game); }
    [[nodiscard]] bool DBQ_UpdateSelfServiceInfo(const SWRK_SERVICE_INFO& service);
    [[nodiscard]] bool DBQ_DeleteSelfServiceInfo(std::int32_t serviceUid);
    [[nodiscard]] bool DBQ_UpdateServerGroupInfo(const SWRK_SERVER_GROUP_INFO& group);
    [[nodiscard]] bool DBQ_DeleteServerGroupInfo(std::int32_t serviceUid, std::int32_t serverGroupId);

    // The steps of an update. Each gives the text that tells the operator how it went.
    std::string DBQ_UpdateAllServiceList();
    std::string DBQ_ArrangeLocalRanking();
    std::string DBQ_UploadLocalRanking();
    std::string DBQ_DownloadWorldRanking();

private:
    struct Registration
    {
        std::string refusal; ///< Empty if both the service and the server group are registered.
        std::int32_t serviceUid = 0;
        SWRK_SERVER_GROUP_INFO group;
    };

    bool OnInitDialog() override;
    void ConnectWorldDatabase(bool live);
    Registration LoadRegistration(const char* action);

    CODBCStatement m_game;
    CODBCStatement m_world;
};
