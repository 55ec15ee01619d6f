/*
 * Declares the dialog for an account's deleted characters and the row type that it loads, shows
 * and hands to the log.
 */
#pragma once

#include "accounts/user/EditorDialog.h"
#include "common/db/VornDBLogWriter.h"
#include "shell/widgets/DVGridCtrl.h"

// Builds on the log's own record, so a loaded row can be passed to the log writer as it is.
struct SDELETED_CHARACTER : SLogDeletedCharacter
{
    std::uint8_t InfluenceType = 0;
    std::uint8_t SelectableInfluence = 0;
    GameDateTime DeletedTime;
};

/// An account's deleted characters, to restore one or to delete it for good.
class CDeletedCharacter : public CEditorDialog
{
public:
    CDeletedCharacter(const NameText& accountName, const EditContext& context, QWidget* owner);

private:
    bool OnInitDialog() override;
    void OnNMRClickGrid(int row);
    void OnRestoreDeletedCharacter(const SDELETED_CHARACTER& character);
    void OnPermanentlyDeleteCharacter(const SDELETED_CHARACTER& character);

    const NameText m_accountName;
    std::vector<SDELETED_CHARACTER> m_characters;
    CDVGridCtrl* m_grid = new CDVGridCtrl("deletedGrid");
};
