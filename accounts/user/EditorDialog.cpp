#include "accounts/user/EditorDialog.h"

bool EditContext::RequireEditRight(QWidget* owner, const char* refusal) const
{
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
