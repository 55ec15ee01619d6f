#pragma once

#include "accounts/user/AccountState.h"
#include "accounts/user/UserStore.h"
#include "shell/context/AdminSockets.h"
#include "shell/context/ToolContext.h"
#include "shell/widgets/DialogBase.h"

/// What the user-management window lends to its editors. The references are to its own members, so the state is
/// always that of the PreServer's latest answer.
struct EditContext
{
    IToolContext& tool;
    CODBCStatement& db;
    const ItemTables& tables;
    const AccountState& state;
    /// The link that brought the state. Once it has ended, the state is only what the PreServer said then.
    const SocketPtr<CDVAdminPreWinSocket>& preServer;

    bool MayEdit() const { return MayEditAccount(tool.GetAccountType(), state); }
    /// False, and the operator is told, once the link that brought the state has ended: a command must not act on a
    /// state that may have changed since.
    [[nodiscard]] bool RequireCurrentState(QWidget* owner) const;
    /// To be asked right before a write: a block can be lifted under any box or editor. Tells the operator if not.
    [[nodiscard]] bool RequireEditRight(QWidget* owner, const char* refusal = "Now, permission denied !!") const;
};

/// The base of the modal editors of the user-management window.
class CEditorDialog : public CDialogBase
{
public:
    CEditorDialog(const UiText& caption, const EditContext& context, QWidget* owner)
        : CDialogBase(caption, owner), m_context(context)
    {
    }

protected:
    const EditContext& m_context;
};

/// The authorities that an account or a character can be given.
std::vector<CChoiceField::Entry> GetAuthorityEntries();

void TellFailures(QWidget* owner, const Failures& failures);
