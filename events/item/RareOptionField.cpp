/*
 * Refills a combo box with the rare options that fit the current item, then selects the operator's
 * last pick again, or else the stored code.
 */
#include "events/item/RareOptionField.h"

CRareOptionField::CRareOptionField(const QString& name, RareSlot slot, std::uint32_t storedCode)
    : CChoiceField(name), m_slot(slot), m_storedCode(storedCode)
{
    // Or the window would change its width with every digit.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    // Qt emits activated for the operator's choices alone, so refilling the list does not
    // overwrite the remembered pick.
    connect(this, &QComboBox::activated, this, [this] { m_chosenCode = Code(); });
}

void CRareOptionField::Offer(const RareMap& rares, int itemKind, bool isStoredItem)
{
    clear();
    Add("(Do not exist)", 0);
    for (const RareItemInfoRecord* rare : GetRareOptions(rares, m_slot, itemKind))
        Add(GetRareOptionText(*rare), rare->RareCode);
    setEnabled(TakesRareOptions(itemKind));

    m_keptCode = isStoredItem ? m_storedCode : 0;
    setPlaceholderText(m_keptCode != 0 ? QString("%1 (stored, not in the list)").arg(m_keptCode) : QString());
    // With no selection, Code() falls back to m_keptCode, which is 0 on any other item.
    const bool selected = (m_chosenCode && Select(*m_chosenCode)) || (m_storedCode != 0 && Select(m_storedCode));
    if (!selected)
        setCurrentIndex(-1);
}
