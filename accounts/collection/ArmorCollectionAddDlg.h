#pragma once

#include "accounts/collection/Collections.h"
#include "accounts/user/EditorDialog.h"
#include "shell/widgets/DVGridCtrl.h"

/// The shapes that an account lacks. Each is stored as soon as it is added.
class CArmorCollectionAddDlg : public CEditorDialog
{
public:
    CArmorCollectionAddDlg(std::uint32_t accountNumber, const CollectionEntries& entries, const EditContext& context,
                           QWidget* owner);

private:
    void OnOK() override;

    const std::uint32_t m_accountNumber;
    CDVGridCtrl* m_grid = new CDVGridCtrl("shapeGrid");
};
