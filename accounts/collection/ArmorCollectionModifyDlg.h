/*
 * Holds its own copy of one collection entry and pairs editable fields for level, seconds and
 * option with read-only fields for the shape and the derived texts.
 */
#pragma once

#include "accounts/collection/Collections.h"
#include "accounts/user/EditorDialog.h"

/// Edits one entry of an armor collection, and stores it at "Apply".
class CArmorCollectionModifyDlg : public CEditorDialog
{
public:
    CArmorCollectionModifyDlg(const SCOLLECTION_INFO& entry, const EditContext& context, QWidget* owner);

private:
    // Level 0 marks a deleted entry for UpdateCollection, so the field starts at 1 and an edit
    // cannot turn into a delete.
    static constexpr std::uint8_t MIN_LEVEL = 1;
    static constexpr std::uint8_t MAX_LEVEL = 10;

    bool OnInitDialog() override;
    void OnBnClickedApply();
    void OnLevelChanged();
    void ShowOptionName(std::int32_t optionItemNum);

    SCOLLECTION_INFO m_entry;

    CTextField* m_shapeNum = new CTextField("shapeNumEdit", CTextField::ReadOnly);
    CTextField* m_shapeName = new CTextField("shapeNameEdit", CTextField::ReadOnly);
    CNumberField<std::uint8_t>* m_level = new CNumberField<std::uint8_t>("levelEdit", MIN_LEVEL, MAX_LEVEL);
    CNumberField<std::int32_t>* m_seconds = new CNumberField<std::int32_t>("secondsEdit");
    CTextField* m_secondsText = new CTextField("remainTimeEdit", CTextField::ReadOnly);
    // Starts with the entry 0, which stands for no option.
    CChoiceField* m_option = new CChoiceField("optionList", {{"0", 0}});
    CTextField* m_optionName = new CTextField("optionNameEdit", CTextField::ReadOnly);
    CDateTimeField* m_optionEnd = new CDateTimeField("optionEnd");
};
