#pragma once

#include "shell/context/AdminMessages.h"

enum SERVER_KIND
{
    SERVER_KIND_GROUP = 2, ///< The IM server, which stands for its group.
    SERVER_KIND_FIELD = 5,
    SERVER_KIND_NONE = 9,
};

/// One row of the server grid. A field server's has neither a name nor any of the numbers.
struct SServerGroupRow
{
    int row = -1;
    SERVER_KIND kind = SERVER_KIND_NONE;
    NameText name;
    SServerAddress address;
    SERVER_STATE state = SERVER_STATE_NOT_EXECUTED;
    int users = 0; ///< As the IM server counts them.
    int preServerUsers = 0;
    int limit = 0;
    bool locked = false;
};

std::vector<std::string> GetServerRowTexts(const SServerGroupRow& row);
/// Whether the text of an address cell reads back as that address. An empty IP is shown as "0.0.0.0", so an address
/// with none is on no row.
bool ShowsAddress(std::string_view cellText, const SServerAddress& address);
std::string GetTotalUsersText(const std::vector<SServerGroupRow>& rows);
