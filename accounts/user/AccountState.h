#pragma once

#include "shell/context/AdminMessages.h"

#include <string>

/// What the PreServer last said of the shown account. All is false and empty until it has answered.
struct AccountState
{
    bool known = false;
    bool online = false;
    bool blocked = false;
    SBLOCKED_ACCOUNT_INFO block;
};

/// Which of the window's commands the operator may use.
struct AccountCommands
{
    bool block = false;
    bool whileBlocked = false; ///< Editing and lifting the block, and the deleted characters.
    bool editAccount = false;  ///< And the armor collection.
    bool editCharacter = false;
    bool editPremium = false;
    bool general = false; ///< The five that do not depend on the account's state.

    bool operator==(const AccountCommands&) const = default;
};

/// The right that nearly every change needs. Only while an account is blocked does no server hold its data.
bool MayEditAccount(std::uint16_t authority, const AccountState& state);

AccountCommands AllowedCommands(std::uint16_t authority, const AccountState& state, bool accountFound,
                                bool characterLoaded);

std::string GetAccountStateText(const MSG_PA_ADMIN_GET_ACCOUNT_INFO_OK& reply);
