#pragma once

#include "common/db/GameRecords.h"
#include "shell/widgets/DialogBase.h"

class CItemList;

/// The item picker: a list of the game's items, narrowed by kind and by typed text. The map must outlive it.
///
///     CSelectItemDlg picker(itemsByName, false, this);
///     if (picker.DoModal())
///         Use(picker.GetItemNum(), picker.GetItemText());
class CSelectItemDlg : public CDialogBase
{
public:
    CSelectItemDlg(const ItemNameMap& itemsByName, bool countEnabled, QWidget* owner);

    std::int32_t GetItemNum() const { return m_itemNum; }
    /// "<name> <number>", as the list shows it.
    const std::string& GetItemText() const { return m_itemText; }
    /// 0 where the count is not enabled.
    std::int32_t GetCount() const { return m_count; }

private:
    void OnOK() override;
    void OnDropDown();
    void FillItemList(const QString& filter);

    struct Candidate
    {
        QString text;
        const ItemNameMap::value_type* entry;
    };

    std::vector<Candidate> m_candidates;
    bool m_countEnabled;
    std::int32_t m_itemNum = 0;
    std::string m_itemText;
    std::int32_t m_count = 0;

    CChoiceField* m_kind = new CChoiceField("kindList");
    CItemList* m_item;
    CNumberField<std::int32_t>* m_countField = new CNumberField<std::int32_t>("countEdit");
};
