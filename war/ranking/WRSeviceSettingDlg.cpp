/*
 * Edits the registration of this service and its server group, going through the owner window for
 * database work. OnInitDialog loads both records into m_service and m_group, which afterwards
 * mirror what is stored. A handler checks the PreServer connection and its preconditions, reads
 * the fields, calls the owner, and changes these members once the database call has succeeded. The
 * readers chain with &&, since Refuse tells the operator what is wrong and yields false.
 */
#include "war/ranking/WRSeviceSettingDlg.h"

#include "war/ranking/WRankingManagement.h"

#include "common/util/Platform.h"

#include <QFile>

namespace
{

/// The path can be typed, and a FIFO would hold the whole program until someone wrote to it.
platform::FileContents ReadSymbolFile(const QString& path)
{
    return platform::ReadRegularFile(QFile::encodeName(path).toStdString(), SWRK_SERVICE_INFO::MAX_SYMBOL_SIZE);
}

// In these two, `what` names the field to the operator.

bool ReadNumber(CTextField* field, const char* what, std::int32_t min, std::int32_t max, std::int32_t& value)
{
    // With a minimum of 1, an empty field gives "Input", while "0" or "abc" gives "Invalid". The
    // caller's value is changed on success alone.
    const std::string text = field->text().trimmed().toStdString();
    if (text.empty())
        return Refuse(field, Format("Input %s !!", what));
    const std::optional<std::int32_t> number = ParseNumber<std::int32_t>(text);
    if (!number || *number < min || *number > max)
        return Refuse(field, Format("Invalid %s !!", what));
    value = *number;
    return true;
}

bool ReadName(CTextField* field, const char* what, NameText& name)
{
    // When the field cannot deliver its text, this returns without a message of its own.
    const auto edited = field->ReadEdited<sizeof(NameText)>();
    if (!edited)
        return false;
    if (edited->text.empty())
        return Refuse(field, Format("Input %s !!", what));
    // The rule sees the name within the length that it allows, so that a stored name of all 20 bytes, left alone,
    // passes as it did.
    if (!IsValidCharacterName(CutAtCharacter(edited->text, NameText::MAX_LENGTH)))
        return Refuse(field, Format("Invalid %s !!", what));
    name = edited->Field();
    return true;
}

} // namespace

CWRSeviceSettingDlg::CWRSeviceSettingDlg(CWRankingManagement& owner)
    : CDialogBase("Service Setting", &owner), m_owner(owner)
{
    // An unregistered service is offered the first number. The field is disabled, so the number
    // changes only when OnInitDialog finds a stored one.
    m_serviceUid->SetText(std::to_string(SWRK_SERVICE_INFO::FIRST_UID));
    m_serviceUid->setEnabled(false);

    Column{
        Group("Service",
              Column{Form{{"Service UID:", m_serviceUid},
                          {"Service Name:", m_serviceName},
                          {"Symbol Image:",
                           Row{m_symbolPath, Button("browseButton", "...", [this] { OnBnClickedBrowse(); })}}},
                     Buttons{Button("updateServiceButton", "Register or Update SelfService",
                                    [this] { OnBnClickedUpdateService(); }),
                             Button("deleteServiceButton", "Delete Service", [this] { OnBnClickedDeleteService(); })}}),
        Group("Server Group", Column{Form{{"Server Group ID:", m_groupId}, {"Server Group Name:", m_groupName}},
                                     Buttons{Button("updateGroupButton", "Update ServerGroupInfo",
                                                    [this] { OnBnClickedUpdateServerGroup(); }),
                                             Button("deleteGroupButton", "Delete ServerGroupInfo",
                                                    [this] { OnBnClickedDeleteServerGroup(); })}}),
        Buttons{OkButton()},
    }
        .ApplyTo(this);
    resize(520, 0);
}

bool CWRSeviceSettingDlg::OnInitDialog()
{
    const auto service = m_owner.DBQ_LoadSelfServiceInfo();
    const auto group = m_owner.DBQ_LoadServerGroupInfo();
    // Taken for unregistered, the service would lose its symbol, and act under a number that may be another's.
    if (!service || !group)
        return Refuse(&m_owner, WithMisfit("DB Execute Error !!(CWRSeviceSettingDlg::OnInitDialog)",
                                           service ? static_cast<const DbResult&>(group) : service));

    // Without a registered row, m_service keeps its defaults, which is what CheckServiceRegistered
    // later recognises by the number 0.
    if (service.row && service.row->IsRegistered())
    {
        m_service = *service.row;
        m_storedServiceUid = m_service.ServiceUID;
        m_serviceUid->SetText(std::to_string(m_service.ServiceUID));
        m_serviceName->SetText(m_service.ServiceName);
    }
    if (group.row && group.row->IsRegistered())
    {
        m_group = *group.row;
        m_groupId->SetText(std::to_string(m_group.ServerGroupID));
        m_groupName->SetText(m_group.ServerGroupName);
    }
    return true;
}

void CWRSeviceSettingDlg::OnBnClickedBrowse()
{
    const std::optional<QString> path =
        AskFileToOpen(this, "Find Service Symbole Image", {"Image Files (*.bmp *.jpg)", "All Files (*)"});
    if (!path)
        return;
    // The file is read here just to reject it early. The path alone is kept, and ReadSymbol reads
    // the file again at the update, because the path can also be typed and the file may have
    // changed by then.
    const platform::FileContents symbol = ReadSymbolFile(*path);
    if (symbol.fault == platform::FileContents::TooLarge)
        return Tell(this, "File size is too big !!(less then 2KBytes)");
    if (!symbol)
        return Tell(this, "Invalid file path !!");
    m_symbolPath->setText(*path);
}

void CWRSeviceSettingDlg::OnBnClickedUpdateService()
{
    // Starts from the stored record, so that an empty symbol path keeps the present image.
    // Changing just the name therefore sends the old symbol along with it.
    SWRK_SERVICE_INFO service = m_service;
    if (!m_owner.CheckPreServer(this) || !ReadServiceUID(service.ServiceUID) ||
        !ReadName(m_serviceName, "Service Name", service.ServiceName) || !ReadSymbol(service))
        return;
    if (!m_owner.DBQ_UpdateSelfServiceInfo(service))
        return Tell(this, "DBQ_UpdateSelfServiceInfo# fail !!");
    // Set after the write, so that a failed update leaves the dialog holding what was last stored.
    m_service = service;
    m_storedServiceUid = service.ServiceUID;
    Tell(this, "Success to update SelfServiceInfo !!");
}

void CWRSeviceSettingDlg::OnBnClickedDeleteService()
{
    std::int32_t serviceUid = 0;
    if (!m_owner.CheckPreServer(this) || !CheckServiceRegistered() || !ReadServiceUID(serviceUid))
        return;
    // The deletion goes by the number in the field, which has to be the registered one.
    if (serviceUid != m_service.ServiceUID)
        return void(Refuse(m_serviceUid, "Invalid Service UID !!"));
    if (!m_owner.DBQ_DeleteSelfServiceInfo(serviceUid))
        return Tell(this, "DBQ_DeleteSelfServiceInfo# fail !!");
    // m_storedServiceUid is kept on purpose: the server group's rankers still stand under that
    // number and may have to be deleted later. The number also stays in its field, so registering
    // again uses the same one.
    m_service = {};
    m_serviceName->SetText("");
    m_symbolPath->clear();
    Tell(this, "Success to delete SelfServiceInfo !!");
}

void CWRSeviceSettingDlg::OnBnClickedUpdateServerGroup()
{
    // Unlike the service, the group starts from an empty record, since both of its values are read
    // from the fields.
    SWRK_SERVER_GROUP_INFO group;
    if (!m_owner.CheckPreServer(this) || !CheckServiceRegistered() ||
        !ReadNumber(m_groupId, "Server Group ID", 1, INT32_MAX, group.ServerGroupID) ||
        !ReadName(m_groupName, "Server Group Name", group.ServerGroupName))
        return;
    if (!m_owner.DBQ_UpdateServerGroupInfo(group))
        return Tell(this, "DBQ_UpdateServerGroupInfo fail !!");
    m_group = group;
    Tell(this, "Success to update ServerGroupInfo !!");
}

void CWRSeviceSettingDlg::OnBnClickedDeleteServerGroup()
{
    if (!m_owner.CheckPreServer(this))
        return;
    // The stored group counts here, not the fields, so text typed into the ID field cannot
    // redirect the deletion to another group.
    if (m_group.ServerGroupID <= 0)
        return Tell(this, "You have to register ServerGroupInfo !!");
    // m_service would give 0 once the service is deleted, and the rankers would then be skipped.
    // If no number was ever known, 0 is passed and DeleteOwnServerGroup removes just the group's
    // record.
    if (!m_owner.DBQ_DeleteServerGroupInfo(m_storedServiceUid, m_group.ServerGroupID))
        return Tell(this, "DBQ_DeleteServerGroupInfo fail !!");
    m_group = {};
    m_groupId->SetText("");
    m_groupName->SetText("");
    Tell(this, "Success to delete ServerGroupInfo !!");
}

bool CWRSeviceSettingDlg::CheckServiceRegistered()
{
    return m_service.ServiceUID > 0 ||
           Refuse(m_serviceName, "You have to register this service to WorldRankingServer !!");
}

bool CWRSeviceSettingDlg::ReadServiceUID(std::int32_t& serviceUid)
{
    return ReadNumber(m_serviceUid, "Service UID", SWRK_SERVICE_INFO::FIRST_UID, SWRK_SERVICE_INFO::LAST_UID,
                      serviceUid);
}

bool CWRSeviceSettingDlg::ReadSymbol(SWRK_SERVICE_INFO& service)
{
    // An empty path is no error. It means that the image already in the record stays.
    if (m_symbolPath->text().isEmpty())
        return true;
    platform::FileContents symbol = ReadSymbolFile(m_symbolPath->text());
    if (symbol.fault == platform::FileContents::TooLarge)
        return Refuse(m_symbolPath, "Image file size is too big !!");
    if (!symbol)
        return Refuse(m_symbolPath, "Invalid image file path !!");
    // The size must be taken before the bytes are moved away on the next line. The cast cannot
    // overflow, as ReadSymbolFile limits the size.
    service.SymbolImageSize = static_cast<std::int32_t>(symbol.bytes.size());
    service.SymbolImage = std::move(symbol.bytes);
    return true;
}
