#pragma once

#include "accounts/partner/PartnerStore.h"
#include "accounts/user/EditorDialog.h"

#include <QSlider>
#include <QSpinBox>

/// Edits a partner's name, level, experience and first socket, over a database connection of its own.
/// It ends with OK only after a complete save.
class CPartnerDlg : public CEditorDialog
{
public:
    CPartnerDlg(std::int64_t uniqueNumber, const ItemOwner& itemOwner, const CharacterItems& items,
                const EditContext& context, QWidget* owner);

    /// True even if the save failed halfway.
    bool MayHaveChangedItems() const { return m_saveStarted; }

private:
    bool OnInitDialog() override;
    /// "Option Set" only shows what the typed values come to.
    void OnOK() override { ShowProgress(); }
    void mousePressEvent(QMouseEvent* event) override;
    void OnBnClickedSave();

    /// Gives what went wrong, or null.
    std::optional<std::string> LoadPartnerInfo();
    void FillSocketCombo();
    void ResetSocketCombo() { m_socket->setCurrentIndex(0); }
    /// Leaves alone the field that is being typed in.
    void ShowProgress(const QWidget* typedIn = nullptr);
    bool ReadPartner(SPET_INFO& partner);
    bool StoreSockets(const SPET_INFO& partner, Failures& failures);

    CODBCStatement m_db;
    const std::int64_t m_uniqueNumber;
    const ItemOwner m_owner;
    const CharacterItems m_items;

    SPET_INFO m_loaded;
    /// What the database holds after the steps that succeeded, so that another Save repeats none of them.
    SPET_INFO m_stored;
    std::int64_t m_deletedSocketItem = 0;
    bool m_saveStarted = false;
    CPartnerProgress m_loadedProgress;
    CPartnerProgress m_progress;

    QWidget* m_values = new QWidget;
    CTextField* m_name = new CTextField("nameEdit");
    CTextField* m_type = new CTextField("typeEdit", CTextField::ReadOnly);
    QSpinBox* m_level = new QSpinBox;
    CNumberField<std::int64_t>* m_experience = new CNumberField<std::int64_t>("experienceEdit");
    CTextField* m_span = new CTextField("spanEdit", CTextField::ReadOnly);
    CNumberField<std::int16_t>* m_percent = new CNumberField<std::int16_t>("percentEdit");
    QSlider* m_slider = new QSlider(Qt::Horizontal);
    CChoiceField* m_socket = new CChoiceField("socketList");
    QPushButton* m_delete = Button("deleteButton", "Delete", [this] { ResetSocketCombo(); });
    QPushButton* m_optionSet = OkButton("Option Set");
    QPushButton* m_save = Button("saveButton", "Save", [this] { OnBnClickedSave(); });
};
