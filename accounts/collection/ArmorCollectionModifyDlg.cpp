/*
 * Edits the level, time and option of one collection entry. The constructor connects the boxes
 * before OnInitDialog fills them, so filling them also runs the text handlers. Apply copies the
 * controls into m_entry, stores it at once and closes, and the caller reloads its list.
 */
#include "accounts/collection/ArmorCollectionModifyDlg.h"

CArmorCollectionModifyDlg::CArmorCollectionModifyDlg(const SCOLLECTION_INFO& entry, const EditContext& context,
                                                     QWidget* owner)
    : CEditorDialog("Armor Collection Modify", context, owner), m_entry(entry)
{
    connect(m_level, &QLineEdit::textChanged, this, [this] { OnLevelChanged(); });
    // An empty or unreadable box is described as 0 seconds while the user types; Apply reads the
    // box again by itself.
    connect(m_seconds, &QLineEdit::textChanged, this,
            [this] { m_secondsText->SetText(GetRemainSecondsText(m_seconds->Value().value_or(0))); });
    // The activated signal comes from a choice by the user and not from Select, so OnInitDialog
    // has to show the first name itself.
    connect(m_option, &QComboBox::activated, this, [this] { ShowOptionName(m_option->Value()); });

    Column{
        Form{{"Shape:", Row{Share(1, m_shapeNum), Share(2, m_shapeName)}},
             {"Level:", Row{Share(1, m_level), Share(2, "(min : 1,  max :10)")}},
             {"RemainTime(s):", Row{Share(1, m_seconds), Share(2, m_secondsText)}},
             {"Option:", Row{Share(1, m_option), Share(2, m_optionName)}},
             {"Option End:", m_optionEnd}},
        Stretch{},
        Buttons{Button("applyButton", "Apply", [this] { OnBnClickedApply(); }), CancelButton()},
    }
        .ApplyTo(this);
    resize(520, 0);
}

bool CArmorCollectionModifyDlg::OnInitDialog()
{
    const ItemMap& items = m_context.tables.items;
    m_shapeNum->SetText(std::to_string(m_entry.ShapeNum));
    m_shapeName->SetText(GetItemName(items, m_entry.ShapeNum));
    // With the bounds that the label gives, a stored 0 is shown as 1 and a stored 12 as 10, and
    // Apply then stores the shown level.
    m_level->SetValue(std::clamp(m_entry.Level, MIN_LEVEL, MAX_LEVEL));
    m_seconds->SetValue(m_entry.RemainSeconds);
    m_secondsText->SetText(GetRemainSecondsText(m_entry.RemainSeconds));

    for (const ItemInfoRecord* option : GetOptionItems(items, m_entry.ShapeNum))
        m_option->Add(std::to_string(option->ItemNum), option->ItemNum);
    // An option that no longer suits the shape, or that the item table lacks, is shown unselected and kept.
    if (!m_option->Select(m_entry.OptionItemNum))
        m_option->setCurrentIndex(-1);
    ShowOptionName(m_entry.OptionItemNum);

    const GameDateTime& end = m_entry.OptionEnd;
    // What the pickers cannot show is shown as the nearest they can, and kept unless it is changed.
    m_optionEnd->SetValue(end, {std::max<int>(end.Year, 2000), std::max<int>(end.Month, 1), std::max<int>(end.Day, 1),
                                end.Hour, end.Minute, end.Second});
    return true;
}

void CArmorCollectionModifyDlg::OnLevelChanged()
{
    // An empty box is left alone, or its digit could not be replaced.
    const auto typed = ParseNumber<std::int64_t>(m_level->text().trimmed().toStdString());
    // Acts on a number that the level box does not accept: 0 becomes the minimum and 15 the
    // maximum. SetValue runs this handler again, which then finds a valid value and stops.
    if (typed && !m_level->Value())
        m_level->SetValue(*typed < MIN_LEVEL ? MIN_LEVEL : MAX_LEVEL);
}

void CArmorCollectionModifyDlg::ShowOptionName(std::int32_t optionItemNum)
{
    m_optionName->SetText(GetItemName(m_context.tables.items, optionItemNum));
}

void CArmorCollectionModifyDlg::OnBnClickedApply()
{
    // A box that cannot be read keeps the dialog open, and nothing has been stored yet.
    if (!m_level->Read(m_entry.Level) || !m_seconds->Read(m_entry.RemainSeconds))
        return;
    // With nothing selected, the entry keeps the option it came with.
    if (m_option->currentIndex() >= 0)
        m_entry.OptionItemNum = m_option->Value();
    // Without an option there is no end to keep, so the date goes back to its default.
    m_entry.OptionEnd = m_entry.OptionItemNum != 0 ? m_optionEnd->Value() : GameDateTime();
    if (m_context.RequireEditRight(this))
        Tell(this, UpdateCollection(m_context.db, m_entry) ? "Apply Success." : "Apply Fail!");
    // Closes whether or not the entry was stored, so another attempt starts from a freshly loaded
    // entry.
    EndDialog();
}
