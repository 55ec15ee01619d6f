/*
 * Declares the dialog for one account's premium; its fields and buttons are created with the
 * object, before the constructor body lays them out.
 */
#pragma once

#include "accounts/premium/PremiumStore.h"
#include "accounts/user/EditorDialog.h"

/// An account's premium. Each button changes the database at once.
class CPremiumInfoDlg : public CEditorDialog
{
public:
    CPremiumInfoDlg(const NameText& accountName, std::uint32_t accountNumber, const EditContext& context,
                    QWidget* owner);

private:
    bool OnInitDialog() override;
    void OnBnClickedInsert();
    void OnBnClickedUpdate();
    void OnBnClickedDelete();

    bool LoadPremiumInfo();
    bool CheckRight();
    bool CheckItemChosen();
    bool CheckExpireYear();
    void ReloadOrTell(bool written, const char* failure);

    // Fixed for the dialog's life; with 0, nothing is loaded and no change is offered.
    const std::uint32_t m_accountNumber;
    // Starts from the context's right, which the base class must already hold at this point, and
    // is renewed by CheckRight at each click that changes data.
    bool m_editable = m_context.MayEdit();

    CTextField* m_account = new CTextField("accountEdit", CTextField::ReadOnly);
    CChoiceField* m_item = new CChoiceField("itemList", {{"Normal Premium", 0}, {"Super Premium", 1}, {"None", 2}});
    CDateTimeField* m_created = new CDateTimeField("created");
    CDateTimeField* m_updated = new CDateTimeField("updated");
    CDateTimeField* m_expire = new CDateTimeField("expire");
    // Starts in no particular state: LoadPremiumInfo enables either this button or the next two,
    // or none of them without the edit right.
    QPushButton* m_insert = Button("insertButton", "Insert", [this] { OnBnClickedInsert(); });
    QPushButton* m_update = Button("updateButton", "Update", [this] { OnBnClickedUpdate(); });
    QPushButton* m_delete = Button("deleteButton", "Delete", [this] { OnBnClickedDelete(); });
};
