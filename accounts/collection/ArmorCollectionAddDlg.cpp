/*
 * Offers the shapes that the account lacks, worked out once in the constructor from the given
 * entries and the item table. Each OK stores the selected shape and leaves the dialog open, so
 * several can be added in one visit.
 */
#include "accounts/collection/ArmorCollectionAddDlg.h"

#include "accounts/collection/ArmorCollectionEditDlg.h"

CArmorCollectionAddDlg::CArmorCollectionAddDlg(std::uint32_t accountNumber, const CollectionEntries& entries,
                                               const EditContext& context, QWidget* owner)
    : CEditorDialog("Add Collection", context, owner), m_accountNumber(accountNumber)
{
    Column{m_grid, Buttons{OkButton("Add"), CancelButton()}}.ApplyTo(this);
    resize(600, 420);

    const ItemMap& items = context.tables.items;
    InitCollectionGrid(*m_grid, {"ShapeNum", "ShapeItemNum", "ShapeName", "GearType"});
    // The item number travels as row data, so OnOK can find the item whatever position its row has
    // by then.
    for (const ItemInfoRecord* item : GetMissingShapeItems(items, entries))
        m_grid->AppendRow({std::to_string(item->ShapeNumber), std::to_string(item->ItemNum),
                           GetItemName(items, item->ShapeNumber), GetShapeGearText(items, item->ShapeNumber)},
                          item->ItemNum);
    m_grid->AutoSizeAll();
}

void CArmorCollectionAddDlg::OnOK()
{
    const std::optional<int> row = m_grid->GetSelectedRow();
    if (!row)
        return Tell(this, "Add Item Select Error!");
    const ItemInfoRecord* item =
        GetItemInfo(m_context.tables.items, static_cast<std::int32_t>(m_grid->GetRowData(*row)));
    if (!item)
        return Tell(this, "Add Item Find Error!");
    if (!m_context.RequireEditRight(this))
        return;
    if (!UpdateCollection(m_context.db, MakeCollectionEntry(m_accountNumber, *item)))
        return Tell(this, "Add Fail!");

    // The row goes only after the store succeeded, so a failed add stays in the list for another
    // try.
    m_grid->DeleteRow(*row);
    m_grid->ResetSelectedRange(); // Or a second Enter would add the neighbour.
    m_grid->AutoSizeAll();
    Tell(this, "Add Success.");
}
