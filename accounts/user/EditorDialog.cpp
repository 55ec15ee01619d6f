/*
 * Holds the checks that the editors and commands make before they act on the account's state, the
 * list of authorities to choose from, and the telling of collected failures one box at a time.
 */
#include "accounts/user/EditorDialog.h"

bool EditContext::RequireCurrentState(QWidget* owner) const
{
    // Having no link passes as well; only a link that has ended is refused.
    if (!preServer || !preServer->HasEnded())
        return true;
    Tell(owner, PRESERVER_DISCONNECTED);
    return false;
}

bool EditContext::RequireEditRight(QWidget* owner, const char* refusal) const
{
    // The link comes first, so an operator is given one reason and never both.
    if (!RequireCurrentState(owner))
        return false;
    if (MayEdit())
        return true;
    Tell(owner, refusal);
    return false;
}

std::vector<CChoiceField::Entry> GetAuthorityEntries()
{
    return {{"normal", ACCOUNT_TYPE_NORMAL},         {"Administrator", ACCOUNT_TYPE_ADMINISTRATOR},
            {"Gamemaster", ACCOUNT_TYPE_GAMEMASTER}, {"Monitor", ACCOUNT_TYPE_MONITOR},
            {"Guest", ACCOUNT_TYPE_GUEST},           {"For demo", ACCOUNT_TYPE_DEMO}};
}

void TellFailures(QWidget* owner, const Failures& failures)
{
    for (const char* text : failures.Texts())
        Tell(owner, text);
}
