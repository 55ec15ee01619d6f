#pragma once

#include "accounts/user/EditorDialog.h"

/// Edits a character's values, which the opener saves after OK.
/// The leader boxes, the influence reset and the delete change the database at once.
class CCharacterInfoDlg : public CEditorDialog
{
public:
    CCharacterInfoDlg(const SCHARACTER& character, const InfluenceLeaders& leaders, const EditContext& context,
                      QWidget* owner);

    /// After OK.
    const SCHARACTER& GetEditedCharacter() const { return m_edited; }
    /// Whether the database has changed under the opener's record, whichever button closed the editor.
    bool NeedsReload() const { return m_needsReload; }
    bool WasDeleted() const { return m_deleted; }

private:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnBnClickedLeaderBox(std::size_t rank);
    void OnBnClickedAccountInitializeInfluence();
    void OnBnClickedCharacterDelete();

    bool GetCharacterFromControls(SCHARACTER& character);
    bool CheckExperience(SCHARACTER& character);
    bool ConfirmLeaderChange(std::size_t rank, bool seated);
    bool DBQ_CheckEnableChangeInfluence();
    bool CheckRight();

    /// A field that shows the member, and that GetCharacterFromControls reads into it.
    template <class T>
    CNumberField<T>* Field(const char* name, T SCHARACTER::*member);
    /// The same for a fraction, which is shown whole and keeps its stored value unless it is edited.
    CNumberField<std::int32_t>* WholeField(const char* name, float SCHARACTER::*member);

    const SCHARACTER m_stored;
    SCHARACTER m_edited;
    const bool m_editable = m_context.MayEdit();
    bool m_needsReload = false;
    bool m_deleted = false;
    std::vector<std::function<bool(SCHARACTER&)>> m_readers;

    QWidget* m_values = new QWidget;
    CTextField* m_name = new CTextField("nameEdit");
    CChoiceField* m_race;
    CChoiceField* m_authority = new CChoiceField("authorityList", GetAuthorityEntries());
    CChoiceField* m_influence;
    std::array<QCheckBox*, 3> m_leaderBoxes{CheckBox("leaderBox", "Main"), CheckBox("subLeader1Box", "Sub1"),
                                            CheckBox("subLeader2Box", "Sub2")};
    CNumberField<std::uint8_t>* m_level;
    CNumberField<double>* m_experience;
    CTextField* m_percent = new CTextField("percentEdit", CTextField::ReadOnly);
};
