/*
 * Turns an operator's authority and the PreServer's last answer into the commands allowed and the
 * state text.
 */
#include "accounts/user/AccountState.h"

#include "common/text/Format.h"
#include "common/text/GameTexts.h"

bool MayEditAccount(std::uint16_t authority, const AccountState& state)
{
    // Needs no test of known, because blocked stays false until an answer arrives.
    return state.blocked && (authority & ACCOUNT_TYPE_ADMINISTRATOR) != 0;
}

AccountCommands AllowedCommands(std::uint16_t authority, const AccountState& state, bool accountFound,
                                bool characterLoaded)
{
    // Without known, an unanswered account would look unblocked and offer a block.
    const bool administrator = state.known && (authority & ACCOUNT_TYPE_ADMINISTRATOR) != 0;
    const bool mayEdit = MayEditAccount(authority, state);
    // For an administrator with a blocked account found but no character loaded, block and
    // editCharacter are false and the other four are true.
    return {
        .block = administrator && !state.blocked,
        .whileBlocked = mayEdit,
        .editAccount = mayEdit && accountFound,
        .editCharacter = mayEdit && characterLoaded,
        .editPremium = administrator,
        .general = authority != ACCOUNT_TYPE_MONITOR,
    };
}

std::string GetAccountStateText(const MSG_PA_ADMIN_GET_ACCOUNT_INFO_OK& reply)
{
    std::string text;
    if (!reply.IsOnline)
        text = "OFFLINE";
    else if (reply.ClientState == CLIENT_STATE_CHOOSING_CHARACTER)
        text = Format("%s - %s server", "Choosing character", reply.ServerName);
    else if (reply.ClientState == CLIENT_STATE_PLAYING)
        text =
            Format("%s - %s server,%d(%d)", reply.CharacterName, reply.ServerName, reply.MapIndex, reply.ChannelIndex);
    // A blocked account that is offline reads "OFFLINE Account seized".
    return reply.IsBlocked ? text + " Account seized" : text;
}
