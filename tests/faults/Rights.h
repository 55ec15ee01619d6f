#pragma once

#include <map>
#include <string>

enum class Role
{
    Nobody,
    Monitor,
    Gamemaster,
    Administrator,
};

/// The procedures that write and the commands to the servers, each with the lowest operator who may cause it.
/// Whatever is not listed takes an Administrator.
inline const std::map<std::string, Role> RIGHTS{
    // Accounts

    // Events and shops

    // The nation war

    // Server operations
};
