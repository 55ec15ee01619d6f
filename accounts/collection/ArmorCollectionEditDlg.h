#pragma once

#include "accounts/collection/Collections.h"
#include "accounts/user/EditorDialog.h"
#include "shell/widgets/DVGridCtrl.h"

/// An account's armor collection, with a menu to add, change and delete entries.
class CArmorCollectionEditDlg : public CEditorDialog
{
public:
    CArmorCollectionEditDlg(std::uint32_t accountNumber, const EditContext& context, QWidget* owner);

private:
    bool OnInitDialog() override;
    void OnRightClick(int row);
    void OnAddItem();
    void OnModifyItem();
    void OnDeleteItem();

    void LoadCollectionList();
    std::optional<SCOLLECTION_INFO> GetSelectedEntry() const;

    const std::uint32_t m_accountNumber;
    CollectionEntries m_entries;
    bool m_loaded = false;
    CDVGridCtrl* m_grid = new CDVGridCtrl("collectionGrid");
};

/// Read-only rows that sort as text.
void InitCollectionGrid(CDVGridCtrl& grid, const std::vector<const char*>& titles);
