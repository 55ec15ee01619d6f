/*
 * Lets the operator pick an item and, where enabled, a count. The constructor gathers the map's
 * holdable entries in m_candidates, with pointers back into the map. FillItemList rebuilds the
 * drop-down list from them when the kind changes or the list is opened, not at each keystroke.
 * OnOK looks the field's text up among the candidates, and stores the item only once its checks
 * have passed.
 */
#include "accounts/items/SelectItemDlg.h"

#include "common/db/ItemRules.h"
#include "common/text/GameTexts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListView>
#include <QStringListModel>

namespace
{

constexpr const char* SEPARATOR = "-----------------";
// The heading and the separator that FillItemList puts before the items. OnOK refuses a list index
// below this.
constexpr int HEADING_ENTRIES = 2;
constexpr int MAX_SINGLE_ITEMS = 5;

bool CanBeHeld(int kind)
{
    return kind < ITEMKIND_ALL_ITEM || kind == ITEMKIND_PET_SOCKET_ITEM;
}

} // namespace

/// An editable drop-down list that never measures its entries, of which there may be tens of thousands.
class CItemList : public QComboBox
{
public:
    explicit CItemList(std::function<void()> onDropDown) : m_onDropDown(std::move(onDropDown))
    {
        setObjectName("itemList");
        setModel(m_entries);
        setEditable(true);
        setInsertPolicy(NoInsert);
        setCompleter(nullptr);
        setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
        setMinimumContentsLength(42);
        setMaxVisibleItems(20);
        lineEdit()->setPlaceholderText("Type part of a name, then open the list");

        auto* list = new QListView;
        list->setUniformItemSizes(true);
        setView(list);
        // Installed after setView, because Qt asks the newest event filter first.
        list->installEventFilter(this);
    }

    void SetEntries(const QStringList& entries, const QString& text)
    {
        m_entries->setStringList(entries);
        // Part of a name is no entry, so the index becomes -1 and nothing is selected. Changing
        // the entries or the index can overwrite the field, so the text is put back last.
        setCurrentIndex(static_cast<int>(entries.indexOf(text)));
        setEditText(text);
    }

    void showPopup() override
    {
        // The list is filtered before the base class opens it, so the popup is laid out for the
        // new entries.
        m_onDropDown();
        QComboBox::showPopup();
    }

private:
    /// Typing closes the list, and goes on in the field.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QComboBox::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrows, Enter and Escape carry no printable text and stay with the list. Backspace
        // carries none either, but it edits the field, so it is named here.
        if (key->key() != Qt::Key_Backspace && (key->text().isEmpty() || !key->text().front().isPrint()))
            return false;
        hidePopup();
        return QCoreApplication::sendEvent(lineEdit(), event);
    }

    std::function<void()> m_onDropDown;
    QStringListModel* m_entries = new QStringListModel(this);
};

CSelectItemDlg::CSelectItemDlg(const ItemNameMap& itemsByName, bool countEnabled, QWidget* owner)
    : CDialogBase("Select Item", owner), m_countEnabled(countEnabled), m_item(new CItemList([this] { OnDropDown(); }))
{
    for (const auto& entry : itemsByName)
        if (CanBeHeld(entry.second.Kind))
            m_candidates.push_back({ToQString(entry.first), &entry});

    // All three entries carry the kind that filters nothing, so the heading and the separator also
    // show every kind.
    for (const char* text : {"Item Kind", SEPARATOR, GetItemKindString(ITEMKIND_ALL_ITEM)})
        m_kind->Add(text, ITEMKIND_ALL_ITEM);
    for (const ItemKindRow& row : GetItemKinds())
        if (CanBeHeld(row.kind))
            m_kind->Add(row.text, row.kind);
    // Connected after the kinds are added, so that adding them does not refill the item list.
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this] { FillItemList({}); });
    FillItemList({});

    QLabel* countLabel = Label("", "Counts");
    EnableAll({countLabel, m_countField}, countEnabled);
    Column{
        Form{{"Kind", m_kind}, {"Item", m_item}, {countLabel, Row{m_countField, Stretch{}}}},
        Stretch{},
        Buttons{OkButton(), CancelButton()},
    }
        .ApplyTo(this);
}

void CSelectItemDlg::OnDropDown()
{
    const QString text = m_item->currentText();
    // A heading or separator picked from the list is not search text, so it brings back the full
    // list.
    FillItemList(text == m_item->itemText(0) || text == SEPARATOR ? QString() : text);
}

void CSelectItemDlg::FillItemList(const QString& filter)
{
    const int kind = m_kind->Value();
    QStringList entries{UiText(Format("%s item", GetItemKindString(kind))), SEPARATOR};
    // The match is case-sensitive, and an empty filter matches every name.
    for (const Candidate& candidate : m_candidates)
        if ((kind == ITEMKIND_ALL_ITEM || candidate.entry->second.Kind == kind) && candidate.text.contains(filter))
            entries.append(candidate.text);
    m_item->SetEntries(entries, filter);
}

void CSelectItemDlg::OnOK()
{
    if (!m_countField->Read(m_count))
        return;
    // The field's text decides: the list's selection stays behind when the operator types over it.
    const auto chosen = std::ranges::find(m_candidates, m_item->currentText(), &Candidate::text);
    // findText gives -1 for a candidate that the current list leaves out, such as one of another
    // kind, and that is refused too.
    if (chosen == m_candidates.end() || m_item->findText(chosen->text) < HEADING_ENTRIES)
        return void(Refuse(m_item, "Choose an item."));
    const auto& [text, item] = *chosen->entry;

    if (m_countEnabled && m_count < 1)
        return void(Refuse(m_countField, "Choose the number of item."));
    // Five single items pass and six are refused. A countable kind has no upper limit here.
    if (!IsCountableKind(item.Kind) && m_count > MAX_SINGLE_ITEMS)
        return void(Refuse(m_countField, "Corresponding item can be created under 5 pieces."));
    m_itemNum = item.ItemNum;
    m_itemText = text;
    EndDialog(true);
}
