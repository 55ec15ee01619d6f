#pragma once

#include "common/db/RankingRecords.h"
#include "shell/widgets/DialogBase.h"

class CWRankingManagement;

/// Registers this service and this server group with the world ranking, and withdraws them.
class CWRSeviceSettingDlg : public CDialogBase
{
public:
    explicit CWRSeviceSettingDlg(CWRankingManagement& owner);

private:
    bool OnInitDialog() override;

    void OnBnClickedBrowse();
    void OnBnClickedUpdateService();
    void OnBnClickedDeleteService();
    void OnBnClickedUpdateServerGroup();
    void OnBnClickedDeleteServerGroup();

    bool CheckServiceRegistered();
    bool ReadServiceUID(std::int32_t& serviceUid);
    bool ReadSymbol(SWRK_SERVICE_INFO& service);

    CWRankingManagement& m_owner;
    // As they are stored; cleared while they are not registered.
    SWRK_SERVICE_INFO m_service;
    SWRK_SERVER_GROUP_INFO m_group;
    /// The number under which our rankers stand, also once the service is deleted; 0 if none is known. The number that
    /// is offered to an unregistered service may be another's, whose rankers are not ours to delete.
    std::int32_t m_storedServiceUid = 0;

    CTextField* m_serviceUid = new CTextField("serviceUidEdit");
    CTextField* m_serviceName = new CTextField("serviceNameEdit");
    CTextField* m_symbolPath = new CTextField("symbolPathEdit");
    CTextField* m_groupId = new CTextField("groupIdEdit");
    CTextField* m_groupName = new CTextField("groupNameEdit");
};
