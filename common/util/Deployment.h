#pragma once

#include "common/db/DatabaseAddress.h"
#include "common/net/PacketCipher.h"
#include "common/text/CodePage.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

/// One server group, with its fields unscrambled.
struct SERVER_GROUP_INFO
{
    std::string name;
    std::string preServerAddress;
    DatabaseAddress database;
};

/// What belongs to one installation. docs/deployment.md describes the file that it is read from.
struct Deployment
{
    QString path;
    /// Names the file and the key when it could not be read; everything below then has its default.
    QString error;

    int codePage = DEFAULT_CODE_PAGE;
    PacketCipher cipher;
    OdbcDriver odbc;
    std::vector<SERVER_GROUP_INFO> serverGroups;

    // Each of these may be empty, and what needs it then refuses.
    std::string hiddenCommand;
    std::string arenaPassword;
    /// Only the login has no default. Without a port, which depends on the service that the operator chooses.
    DatabaseAddress worldRanking{.server = "127.0.0.1", .name = "vorn2_db_WorldRanking"};
};

/// A real file holds a few kilobytes; even a hundred server groups stay well below this.
inline constexpr std::size_t MAX_DEPLOYMENT_BYTES = 1 << 20;

Deployment LoadDeployment(const QString& path);
Deployment ParseDeployment(std::string_view text, const QString& path);
