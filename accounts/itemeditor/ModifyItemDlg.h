/*
 * Declares the item editor, which keeps the item and its cards as constant copies and builds the
 * result apart from them in m_changes. The fill methods prepare the lists when the dialog opens,
 * and the Choose methods check the card choices on OK.
 */
#pragma once

#include "accounts/itemeditor/ItemChanges.h"
#include "shell/widgets/DialogBase.h"

/// Shows one item, and collects the changes that the opener applies after OK.
class CModifyItemDlg : public CDialogBase
{
public:
    /// The item must be one that the tables know.
    CModifyItemDlg(const CharacterItemRecord& item, const EnchantRows& enchants, const ItemTables& tables,
                   bool readOnly, QWidget* owner);

    // Holds the operator's choices only after the dialog ended with true; before OK it has default
    // values, and a refused OK can leave it partly filled.
    const ItemChanges& GetChanges() const { return m_changes; }

private:
    bool OnInitDialog() override;
    void OnOK() override;

    void FillRareLists();
    void FillAddList();
    void FillRemoveList();
    void FillEnchantList();
    /// An entry stands for the member of its item that the edited item stores.
    void FillLookList(CChoiceField* list, const ItemInfoList& offered, std::int32_t ItemInfoRecord::*stored,
                      std::int32_t current, const char* whenNotListed);
    // Both return 0 when there is nothing to do or a rule forbids the choice, and tell the
    // operator about a broken hyper card rule.
    std::int32_t ChooseCardToAdd();
    std::int32_t ChooseCardToRemove();
    bool IsHyper(std::int32_t cardNum) const { return IsHyperCard(m_tables.enchants, cardNum); }

    const CharacterItemRecord m_item;
    const EnchantRows m_enchants;
    // Only a reference, so the tables must outlive the dialog.
    const ItemTables& m_tables;
    const bool m_readOnly;
    ItemChanges m_changes;

    CTextField* m_name = new CTextField("nameEdit", CTextField::ReadOnly);
    CNumberField<std::int32_t>* m_count = new CNumberField<std::int32_t>("countEdit");
    CTextField* m_enchantCount = new CTextField("enchantCountEdit", CTextField::ReadOnly);
    CChoiceField* m_enchantList = new CChoiceField("enchantList");
    CChoiceField* m_prefix = new CChoiceField("prefixList");
    CChoiceField* m_suffix = new CChoiceField("suffixList");
    CChoiceField* m_add = new CChoiceField("addList");
    // At most 20 cards in one go; OnOK checks the total on the item separately.
    CNumberField<std::int32_t>* m_addCount = new CNumberField<std::int32_t>("addCountEdit", 1, 20);
    CChoiceField* m_remove = new CChoiceField("removeList");
    CNumberField<std::int32_t>* m_removeCount = new CNumberField<std::int32_t>("removeCountEdit", 1, MAX_ENCHANT_COUNT);
    CChoiceField* m_effect = new CChoiceField("effectList");
    CChoiceField* m_shape = new CChoiceField("shapeList");
};
