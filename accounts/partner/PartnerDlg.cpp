/*
 * Loads one partner with its level table, lets the operator edit it, and writes the changes back
 * in steps. m_progress holds the level and experience being edited: the input fields feed it, and
 * ShowProgress writes it back to them. m_loaded keeps the state at opening, for comparison and for
 * the log, while m_stored follows the steps that succeeded. Save fills a copy of m_stored from the
 * fields, exchanges the socket item, then updates the partner and logs the change. After a failure
 * the dialog stays open, and the next Save goes on from m_stored.
 */
#include "accounts/partner/PartnerDlg.h"

namespace
{

constexpr std::uint32_t KIT_ITEM_NUM = 7032500;
constexpr std::uint32_t BUFF_ITEM_NUM = 7032510;

CTextField* Shown(const char* name, std::string_view text)
{
    auto* field = new CTextField(name, CTextField::ReadOnly);
    field->SetText(text);
    return field;
}

} // namespace

CPartnerDlg::CPartnerDlg(std::int64_t uniqueNumber, const ItemOwner& itemOwner, const CharacterItems& items,
                         const EditContext& context, QWidget* owner)
    : CEditorDialog("Partner Tool", context, owner), m_uniqueNumber(uniqueNumber), m_owner(itemOwner), m_items(items)
{
    m_level->setObjectName("levelSpin");
    m_level->setRange(0, 99); // Any two digits can be typed; the progress brings them back to a level.
    m_slider->setObjectName("percentSlider");
    m_slider->setRange(0, 99);
    m_percent->setMaxLength(3);

    // The spin box and the slider also signal when code sets their value, so ShowProgress has to
    // block them. The textEdited signals below come only from the operator's edits.
    connect(m_level, &QSpinBox::valueChanged, this, [this](int level) {
        m_progress.SetLevel(level);
        ShowProgress();
    });
    connect(m_slider, &QSlider::valueChanged, this, [this](int percent) {
        m_progress.SetPercent(percent);
        ShowProgress();
    });
    // An emptied field counts as 0. The progress clamps the value at once, but the field keeps
    // what was typed until the next ShowProgress without an argument.
    connect(m_experience, &QLineEdit::textEdited, this, [this] {
        m_progress.SetExperience(m_experience->Value().value_or(0));
        ShowProgress(m_experience);
    });
    connect(m_percent, &QLineEdit::textEdited, this, [this] {
        m_progress.SetPercent(m_percent->Value().value_or(0));
        ShowProgress(m_percent);
    });

    Form{{"Account Name:", Shown("accountEdit", m_owner.accountName)},
         {"Character Name:", Shown("characterEdit", m_owner.characterName)},
         {"Partner Name:", m_name},
         {"Partner Type:", m_type},
         {"Level:", Row{Share(1, m_level), "/", Share(1, Shown("maxLevelEdit", std::to_string(MAX_PARTNER_LEVEL)))}},
         {"Experience:", Row{Share(1, m_experience), "/", Share(1, m_span)}},
         {"Progress:", Row{Share(1, m_slider), m_percent, "%"}},
         {"Socket:", Row{Share(1, m_socket), m_delete}}}
        .ApplyWithoutMarginsTo(m_values);
    Column{m_values, Stretch{}, Buttons{m_optionSet, m_save, CancelButton()}}.ApplyTo(this);
}

bool CPartnerDlg::OnInitDialog()
{
    if (!m_db.Init(m_context.tool.GetSettings().deployment.odbc, m_context.tool.GetServerGroupInfo().database))
    {
        Tell(this, "Cannot connect to the database.");
        return false;
    }
    if (const std::optional<std::string> failure = LoadPartnerInfo())
    {
        // The dialog stays open after a failed load, but Save is disabled, so that default values
        // cannot be written over the partner.
        EnableAll({m_values, m_optionSet, m_save}, false);
        Tell(this, *failure);
        return true;
    }

    m_name->SetText(m_loaded.Name);
    m_type->SetText(std::to_string(m_loaded.Type));
    ShowProgress();
    FillSocketCombo();
    EnableAll({m_level, m_experience, m_percent, m_slider, m_socket, m_delete}, m_loaded.Type != PLAIN_PARTNER_TYPE);
    return true;
}

std::optional<std::string> CPartnerDlg::LoadPartnerInfo()
{
    const auto partner = LoadPartner(m_db, m_uniqueNumber);
    if (partner.status == DbStatus::CallFailed)
        return "The loading for partner information is failed.";
    if (!partner || !partner.row)
        return WithMisfit("ERROR : SQLFetch", partner);

    PartnerLevelTable table;
    // The partner has to be loaded first, because its type picks the level table.
    const DbResult levels = LoadPartnerLevels(m_db, partner.row->Type, table);
    if (levels.status == DbStatus::CallFailed)
        return "The information loading for partner lever is failed.";
    if (!levels)
        return WithMisfit("ERROR : SQLFetch", levels);

    // Set only after both loads have succeeded. The copies start out equal, so a Save without
    // edits finds no difference.
    m_loaded = m_stored = *partner.row;
    m_loadedProgress = m_progress = CPartnerProgress(table, m_loaded.Level, m_loaded.Experience);
    return std::nullopt;
}

void CPartnerDlg::FillSocketCombo()
{
    const std::int64_t fitted = m_loaded.Sockets[0];
    if (m_loaded.Type == PLAIN_PARTNER_TYPE)
        return m_socket->Add("Non-Use", fitted); // Whatever its socket holds stays there.

    // Has to stay the first entry, because ResetSocketCombo selects index 0.
    m_socket->Add("Empty", 0);
    for (const CharacterItemRecord& item : m_items)
    {
        // A hidden item is fitted in a partner, so it is offered only if that partner is this one.
        const bool inAnotherPartner = item.ItemWindowIndex == HIDDEN_WINDOW_INDEX && item.UniqueNumber != fitted;
        if ((item.ItemNum == KIT_ITEM_NUM || item.ItemNum == BUFF_ITEM_NUM) && !inAnotherPartner)
            m_socket->Add(Format("%s%12d)", item.ItemNum == KIT_ITEM_NUM ? "Kit   (" : "Buff (", item.UniqueNumber),
                          item.UniqueNumber);
    }
    // If the fitted item is not among the entries, nothing is selected, and ReadPartner then
    // leaves the socket as it is.
    if (!m_socket->Select(fitted))
        m_socket->setCurrentIndex(-1);
}

void CPartnerDlg::ShowProgress(const QWidget* typedIn)
{
    // Without the blockers the slider would call SetPercent and round the experience. In a span of
    // 1000, a typed 155 is 15 percent, and setting 15 percent would turn it into 150.
    const QSignalBlocker quietLevel(m_level);
    const QSignalBlocker quietSlider(m_slider);
    if (m_level->value() != m_progress.Level())
        m_level->setValue(m_progress.Level());
    m_slider->setValue(m_progress.Percent());
    m_span->SetText(std::to_string(m_progress.Span()));
    if (typedIn != m_experience)
        m_experience->SetValue(m_progress.Experience());
    if (typedIn != m_percent)
        m_percent->SetValue(static_cast<std::int16_t>(m_progress.Percent()));
}

void CPartnerDlg::mousePressEvent(QMouseEvent* event)
{
    // After a failed load m_progress holds only its defaults, which must not appear as the
    // partner's values.
    if (m_values->isEnabled())
        ShowProgress();
    CEditorDialog::mousePressEvent(event);
}

bool CPartnerDlg::ReadPartner(SPET_INFO& partner)
{
    std::int64_t experience = 0;
    std::int16_t percent = 0;
    // The two numbers are read only to refuse bad input. The values to store come from m_progress,
    // which has already clamped them.
    if (!m_name->Read(partner.Name) || !m_experience->Read(experience) || !m_percent->Read(percent))
        return false;
    ShowProgress();

    // Stored values that the level table cannot explain are kept, until the operator changes them.
    const bool edited =
        m_progress.Level() != m_loadedProgress.Level() || m_progress.Experience() != m_loadedProgress.Experience();
    partner.Level = edited ? m_progress.Level() : m_loaded.Level;
    partner.Experience = edited ? m_progress.TotalExperience() : m_loaded.Experience;

    if (m_socket->currentIndex() >= 0 && m_socket->Value<std::int64_t>() != partner.Sockets[0])
        partner.Sockets = {m_socket->Value<std::int64_t>()};
    // Compared with m_loaded, not m_stored: if an earlier Save stored the socket but failed to
    // update the partner, this one still clears the slots.
    if (partner.Sockets[0] != m_loaded.Sockets[0] || partner.Level != m_loaded.Level)
    {
        partner.PairedSlots = {};
        partner.Slots = {};
    }
    return true;
}

bool CPartnerDlg::StoreSockets(const SPET_INFO& partner, Failures& failures)
{
    const std::int64_t oldItem = m_stored.Sockets[0];
    const std::int64_t newItem = partner.Sockets[0];
    if (newItem == oldItem)
        return true;

    // If an earlier Save deleted the old item but failed before the sockets were updated, m_stored
    // still names it. m_deletedSocketItem then keeps it from being deleted and logged again.
    if (oldItem != 0 && oldItem != m_deletedSocketItem)
    {
        if (!failures.Check(DeleteSocketItem(m_db, oldItem), "The equipped socket item is failed to be deleted."))
            return false;
        m_deletedSocketItem = oldItem;
        // The item no longer exists, so it must not be offered for another try.
        m_socket->removeItem(m_socket->findData(static_cast<qlonglong>(oldItem)));
        // Through the opener's connection, which a failure releases: ours has still to empty the socket.
        failures.Check(LogItemDeleted(m_context.db, m_owner, oldItem, m_items), LOG_NOT_WRITTEN);
    }
    // The new item is hidden before the partner's sockets refer to it. For "Empty" the number is 0
    // and there is nothing to hide.
    if (!failures.Check(newItem == 0 || HideSocketItem(m_db, newItem),
                        "The applying hidden option for equipped item is failed.") ||
        !failures.Check(UpdatePartnerSockets(m_db, partner), "The revision for the Partner’s socket item is failed."))
        return false;
    m_stored.Sockets = partner.Sockets;
    return true;
}

void CPartnerDlg::OnBnClickedSave()
{
    SPET_INFO partner = m_stored;
    if (!ReadPartner(partner) || !m_context.RequireEditRight(this))
        return;

    // Set before the first write, so that MayHaveChangedItems is true even if a later step fails.
    m_saveStarted = true;
    Failures failures;
    if (StoreSockets(partner, failures) &&
        failures.Check(UpdatePartner(m_db, partner), "The update information of partner is failed."))
    {
        // Comes before the log, because the partner is stored even if its log row fails. The log
        // compares with m_loaded, so after a retry it still covers the whole change since opening.
        m_stored = partner;
        failures.Check(LogPartnerChange(m_db, m_owner, m_loaded, partner),
                       "Saving the log about the changes of the property of partner is failed.\r\n"
                       "(Change of the property of partner is complete, only log failed to be saved.)");
    }
    if (failures.Any())
        return TellFailures(this, failures);
    Tell(this, "Partner Info UpDate Successfully!!");
    EndDialog(true);
}
