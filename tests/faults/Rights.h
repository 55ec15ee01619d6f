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
    {"T_IA_ADMIN_CHAT_ALL", Role::Gamemaster},
    {"T_PA_ADMIN_PETITION_SET_PERIOD", Role::Gamemaster},
    {"T_PA_ADMIN_RELOAD_ADMIN_NOTICE_SYSTEM", Role::Gamemaster},
    {"vorn_Update_AdminAutoNoticeInfo", Role::Gamemaster},
    {"vorn_Insert_AdminAutoNoticeString", Role::Gamemaster},
};
