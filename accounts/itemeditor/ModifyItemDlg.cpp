/*
 * Fills a form from one item, and on OK turns the form back into an ItemChanges without touching
 * the database. OnInitDialog fills each list with what suits the item's kind and selects the
 * current value. OnOK reads the fields into a fresh copy of the item, and the two Choose methods
 * enforce the rules for hyper cards. A list without a selection means that the stored value stays,
 * whereas an entry with value 0 clears it.
 */
#include "accounts/itemeditor/ModifyItemDlg.h"

#include "common/db/ItemRules.h"

namespace
{

constexpr const char* NO_ENTRY = "(Do not exist)";

/// A value that the list does not offer leaves it unselected, and is kept.
void ReadIfSelected(const CChoiceField* list, std::int32_t& value)
{
    if (list->currentIndex() >= 0)
        value = list->Value();
}

std::string InvalidCardText(int nth, std::int32_t cardNum)
{
    return Format("[%02d] Invalid ItemNum(%d)", nth, cardNum);
}

} // namespace

CModifyItemDlg::CModifyItemDlg(const CharacterItemRecord& item, const EnchantRows& enchants, const ItemTables& tables,
                               bool readOnly, QWidget* owner)
    : CDialogBase("Item Edit", owner), m_item(item), m_enchants(enchants), m_tables(tables), m_readOnly(readOnly)
{
    Column{
        Form{{"Item:", m_name},
             {"Counts:", Row{m_count, Share(1, Stretch{})}},
             {"Enchant Couns:", Row{m_enchantCount, Share(1, m_enchantList)}},
             {"Rare Prefix:", m_prefix},
             {"Rare Suffix:", m_suffix},
             {"Add Enchant:", m_add, "Insert Count:", m_addCount},
             {"Sub Enchant:", m_remove, "Remove Count:", m_removeCount},
             {"EffectItemNum:", m_effect},
             {"ShapeItemNum:", m_shape}},
        Stretch{},
        Buttons{OkButton(), CancelButton()},
    }
        .ApplyTo(this);

    // An option with nine effects would make the window wider than the screen.
    for (CChoiceField* list : findChildren<CChoiceField*>())
    {
        // The width follows a fixed number of characters instead of the longest entry.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(56);
    }
    for (QWidget* field : std::initializer_list<QWidget*>{m_enchantCount, m_addCount, m_removeCount})
        field->setFixedWidth(m_count->sizeHint().width() / 2);
}

bool CModifyItemDlg::OnInitDialog()
{
    m_name->SetText(m_item.ItemName);
    m_count->SetValue(m_item.CurrentCount);
    // The count can be changed only for kinds that are counted; for others the field just shows
    // it.
    m_count->setEnabled(!m_readOnly && IsCountableKind(m_item.Kind));
    m_enchantCount->SetText(std::to_string(m_item.NumOfEnchants));
    m_addCount->SetValue(1);
    m_removeCount->SetValue(1);

    FillRareLists();
    FillAddList();
    FillRemoveList();
    FillLookList(m_shape, GetOfferedShapes(m_tables.items, *m_item.ItemInfo), &ItemInfoRecord::ShapeNumber,
                 m_item.ShapeItemNum, "not matched ShapeItemNum !!");
    FillLookList(m_effect, GetOfferedEffects(m_tables.items, *m_item.ItemInfo), &ItemInfoRecord::ItemNum,
                 m_item.EffectItemNum, "not matched EffectItemNum !!");
    FillEnchantList();
    return true;
}

void CModifyItemDlg::FillRareLists()
{
    for (const auto& [list, slot, current] : {std::tuple{m_prefix, RareSlot::Prefix, m_item.PrefixCodeNum},
                                              std::tuple{m_suffix, RareSlot::Suffix, m_item.SuffixCodeNum}})
    {
        list->Add(NO_ENTRY, 0);
        for (const RareItemInfoRecord* rare : GetRareOptions(m_tables.rares, slot, m_item.Kind))
            list->Add(GetRareOptionText(*rare), rare->RareCode);
        // A stored code that the list lacks must not look like "(Do not exist)". Without a
        // selection, ReadIfSelected leaves the code as it is.
        if (!list->Select(current))
            list->setCurrentIndex(-1);
        list->setEnabled(!m_readOnly && TakesRareOptions(m_item.Kind));
    }
}

void CModifyItemDlg::FillAddList()
{
    m_add->Add(NO_ENTRY, 0);
    for (const ItemInfoRecord* card : GetOfferedCards(m_tables.items, *m_item.ItemInfo))
        m_add->Add(GetEnchantCardText(*card), card->ItemNum);
    // The first entry is the "(Do not exist)" line, so more than one entry means that there is a
    // card to add.
    EnableAll({m_add, m_addCount}, !m_readOnly && m_add->count() > 1);
}

void CModifyItemDlg::FillRemoveList()
{
    // Must stay the first entry, because OnOK recognizes the full removal by index 0. Its value 0
    // keeps it from being taken for a single card.
    if (!m_enchants.empty())
        m_remove->Add("( ======== !! Completely DisEnchant !! ======= )", 0);
    for (int nth = 1; const EnchantRow& row : m_enchants)
    {
        const std::int32_t cardNum = row.EnchantItemNum;
        const bool hyper = IsHyper(cardNum);
        // The warning is not in the game's code page, so it joins the text only on the screen.
        const UiText warning =
            hyper && nth <= HYPER_ENCHANT_LEVEL ? " \t<<<<< Hyper-enchant can’t be applied below level 10 !!" : " ";
        if (const ItemInfoRecord* card = GetItemInfo(m_tables.items, cardNum))
            m_remove->Add(
                ToQString(Format("[%02d : %s] %s(%d) ", nth, hyper ? "Hyper" : "Nomal", card->ItemName, cardNum))
                    .append(warning),
                cardNum);
        else
            m_remove->Add(InvalidCardText(nth, cardNum), cardNum);
        ++nth;
    }
    // Qt selects the first entry added to an empty combo box. Left that way, a plain OK would
    // remove every card.
    m_remove->setCurrentIndex(-1);
    EnableAll({m_remove, m_removeCount}, !m_readOnly && !m_enchants.empty());
}

// Serves shapes and effects alike; the member pointer picks the number that is stored, ShapeNumber
// for a shape and ItemNum for an effect.
void CModifyItemDlg::FillLookList(CChoiceField* list, const ItemInfoList& offered, std::int32_t ItemInfoRecord::*stored,
                                  std::int32_t current, const char* whenNotListed)
{
    for (const ItemInfoRecord* item : offered)
        list->Add(Format("%d (%s)", item->ItemNum, item->ItemName), item->*stored);
    // 0 means that the item has no such look, so it is not searched for and leads to no message.
    const bool listed = current != 0 && list->Select(current);
    list->setEnabled(!m_readOnly && !offered.empty());
    // Added after the current value was looked up. Choosing it writes 0 through ReadIfSelected,
    // which takes the look away.
    if (list->isEnabled())
        list->Add("Delete", 0);
    if (listed)
        return;
    list->setCurrentIndex(-1);
    if (current != 0)
        Tell(this, whenNotListed);
}

void CModifyItemDlg::FillEnchantList()
{
    EnchantRows rows = m_enchants;
    // Numbers the cards by their sequence on the item; the sort works on a copy, since m_enchants
    // is const.
    std::ranges::stable_sort(rows, {}, &EnchantRow::SequenceNumber);
    for (int nth = 1; const EnchantRow& row : rows)
    {
        const std::int32_t cardNum = row.EnchantItemNum;
        const ItemInfoRecord* card = GetItemInfo(m_tables.items, cardNum);
        m_enchantList->Add(card ? Format("[%02d:%c] %s(%d)", nth, IsHyper(cardNum) ? 'H' : 'L', card->ItemName, cardNum)
                                : InvalidCardText(nth, cardNum),
                           cardNum);
        ++nth;
    }
    m_enchantList->setEnabled(!rows.empty());
}

void CModifyItemDlg::OnOK()
{
    if (m_readOnly)
        return EndDialog(false);
    // Starts again from the untouched item, so an earlier OK that stopped at a bad number leaves
    // no choices behind.
    m_changes = {m_item};
    CharacterItemRecord& item = m_changes.item;
    // A field that cannot be read keeps the dialog open, with nothing handed to the opener.
    if (!m_count->Read(item.CurrentCount) || !m_addCount->Read(m_changes.addCount) ||
        !m_removeCount->Read(m_changes.removeCount))
        return;

    ReadIfSelected(m_prefix, item.PrefixCodeNum);
    ReadIfSelected(m_suffix, item.SuffixCodeNum);
    ReadIfSelected(m_shape, item.ShapeItemNum);
    ReadIfSelected(m_effect, item.EffectItemNum);
    m_changes.cardToAdd = ChooseCardToAdd();
    // The index is tested, not the value: without a selection it is -1, and an item without cards
    // has an empty list, so neither removes anything.
    m_changes.removeAll = m_remove->currentIndex() == 0;
    m_changes.cardToRemove = ChooseCardToRemove();

    // Cards to be removed do not make room, since ApplyItemChanges adds before it removes. With 38
    // cards, 2 more are accepted and 3 are refused.
    const bool tooMany = m_changes.cardToAdd != 0 && m_changes.addCount + m_item.NumOfEnchants > MAX_ENCHANT_COUNT;
    if (tooMany)
        Tell(this, "You can't add enchant to this item (MaxEnchantCount:40)!!");
    // Too many cards end the dialog with false, as a cancel would, so the other edits are not
    // confirmed either.
    EndDialog(!tooMany);
}

std::int32_t CModifyItemDlg::ChooseCardToAdd()
{
    // An item that is already full takes no card, whatever the list shows, and no message appears.
    const std::int32_t card = m_item.NumOfEnchants < MAX_ENCHANT_COUNT ? m_add->Value() : 0;
    // Only the cards now on the item count: with 9 a hyper card is refused, with 10 it is
    // accepted. A refusal returns 0, and OnOK goes on with the other changes.
    if (card == 0 || m_item.NumOfEnchants >= HYPER_ENCHANT_LEVEL || !IsHyper(card))
        return card;
    Tell(this, "Hyper enchant cannot be applied below item enchant level 10!!");
    return 0;
}

std::int32_t CModifyItemDlg::ChooseCardToRemove()
{
    const std::int32_t card = m_remove->Value();
    const auto isHyper = [this](std::int32_t cardNum) { return IsHyper(cardNum); };
    // Hyper cards lie on top, so a normal card can go only when no hyper card is left. A hyper
    // card itself can go at any time, and 0 passes through as no single card.
    if (card == 0 || isHyper(card) || std::ranges::none_of(m_enchants, isHyper, &EnchantRow::EnchantItemNum))
        return card;
    Tell(this, "You can only remove normal enchant card after removing hyper enchant card !!");
    return 0;
}
