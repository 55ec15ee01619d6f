#pragma once

#include "common/db/ItemRules.h"
#include "shell/widgets/Fields.h"

/// The prefix or the suffix of an event's item. What it offers follows the item, while that is being typed.
class CRareOptionField : public CChoiceField
{
public:
    CRareOptionField(const QString& name, RareSlot slot, std::uint32_t storedCode);

    /// Offers what fits an item of the kind, and keeps the choice where it can.
    /// The stored code stays on the stored item even if it is not offered; on another item it does not.
    void Offer(const RareMap& rares, int itemKind, bool isStoredItem);

    /// 0 for none.
    std::uint32_t Code() const { return currentIndex() >= 0 ? Value<std::uint32_t>() : m_keptCode; }

private:
    RareSlot m_slot;
    std::uint32_t m_storedCode;
    std::uint32_t m_keptCode = 0;
    std::optional<std::uint32_t> m_chosenCode; ///< Outlasts the half-typed numbers between two items.
};
