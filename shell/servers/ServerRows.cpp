#include "shell/servers/ServerRows.h"

#include "common/text/Format.h"

namespace
{

const char* StateText(SERVER_STATE state)
{
    switch (state)
    {
    case SERVER_STATE_NOT_EXECUTED: return "No Excute";
    case SERVER_STATE_NORMAL: return "Normal";
    case SERVER_STATE_ABNORMAL: return "Abnormal";
    }
    return "UnknownState";
}

} // namespace

std::vector<std::string> GetServerRowTexts(const SServerGroupRow& row)
{
    if (row.kind == SERVER_KIND_FIELD)
        return {"", "Field Server", row.address.GetString(), "", StateText(row.state), "", ""};
    return {row.name.String(),
            "Group Server",
            row.address.GetString(),
            Format("%d/%d", row.users, row.preServerUsers),
            StateText(row.state),
            std::to_string(row.limit),
            row.locked ? "TRUE" : "FALSE"};
}

std::string GetTotalUsersText(const std::vector<SServerGroupRow>& rows)
{
    std::int64_t users = 0;
    std::int64_t preServerUsers = 0;
    for (const SServerGroupRow& row : rows)
    {
        users += row.users;
        preServerUsers += row.preServerUsers;
    }
    return Format("%5d/%5d", users, preServerUsers);
}
