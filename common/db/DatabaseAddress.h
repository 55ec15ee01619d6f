#pragma once

#include <string>

struct DatabaseAddress
{
    std::string server;
    int port = 0;
    std::string name;
    std::string login;
    std::string password;
};

struct OdbcDriver
{
    std::string name = "SQL Server";
    std::string extraKeywords; ///< "KEY=value;KEY=value", added to the connection string as they stand.
};
