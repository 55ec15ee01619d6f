/*
 * Shows an item event in a window and builds a new one from the controls on OK. Opening connects
 * to the database, loads the rare options, fills the controls and then sets which of them are
 * enabled. On OK the numbers are read first, then the choices, into a copy of the event; the rules
 * check that copy, looking the item up through this window, and only an accepted one replaces
 * m_event. Until then m_event stays the event that was passed in, which the rare option fields
 * rely on to recognise the stored item.
 */
#include "events/item/SetItemEv.h"

#include "common/db/VornDBHelper.h"
#include "events/item/ItemEventStore.h"
#include "events/shared/EventRules.h"

#include <QTimeEdit>

namespace
{

// The position in this table is the index of the radio button. GetInfluenceTypeByIndex turns that
// index back into an influence, so both have to keep the same order.
constexpr std::array INFLUENCES{INFLUENCE_NEUTRAL, INFLUENCE_CARTHEN, INFLUENCE_OSWYN, INFLUENCE_ALL};

// std::invoke lets textOf be a pointer to a member, as for the event kinds, or a plain function,
// as for the influences. The buttons follow the rows of the table, so a button's index is also a
// row's index.
template <class Table, class TextOf>
CRadioGroup* RadioGroupOf(const QString& name, const Table& table, TextOf textOf, Qt::Orientation orientation)
{
    std::vector<const char*> texts;
    for (const auto& entry : table)
        texts.push_back(std::invoke(textOf, entry));
    return new CRadioGroup(name, texts, orientation);
}

/// The lowest of the influences' bits decides.
int InfluenceChoiceOf(std::uint8_t influence)
{
    // INFLUENCE_ALL skips the loop, where a bit shared with an earlier entry would end the search
    // too soon. A value of 0 matches no entry and is shown as all.
    for (int i = 0; influence != INFLUENCE_ALL && i < std::ssize(INFLUENCES); ++i)
        if ((influence & INFLUENCES[i]) != 0)
            return i;
    return GetInfluenceIndex(INFLUENCE_ALL);
}

void ShowChoice(CRadioGroup* group, int index)
{
    // The clearing drops the earlier choice before the new index is set. That index can lie
    // outside the group: an unknown event kind arrives as one past the last row.
    group->Clear();
    group->SetValue(index);
}

} // namespace

CSetItemEv::CSetItemEv(const SITEM_EVENT_INFO& event, const ItemEventTables& tables, const IToolContext& context,
                       QWidget* owner)
    : CDialogBase("SET ITEM EVENT", owner), m_event(event), m_tables(tables), m_context(context),
      m_type(RadioGroupOf("typeGroup", ITEM_EVENT_KINDS, &ItemEventKindRow::caption, Qt::Vertical)),
      m_influence(RadioGroupOf("influenceGroup", INFLUENCES, GetInfluenceTypeString, Qt::Horizontal))
{
    LayOut();
    m_giveTime->TimePicker()->setDisplayFormat("HH:mm");
    // UpdateControlStates leaves these two alone and ReadChoices does not read them, so the
    // channeling server is shown here but cannot be changed.
    EnableAll({m_onlyChanneling, m_channelingServer}, false);

    connect(m_type, &CRadioGroup::Chosen, this, &CSetItemEv::UpdateControlStates);
    // Qt emits clicked for the operator's clicks and not for setChecked, so filling the controls
    // does not come through here. That is why OnInitDialog calls UpdateControlStates itself.
    for (QCheckBox* box : {m_requiresItem, m_requiresPlayTime})
        connect(box, &QCheckBox::clicked, this, &CSetItemEv::UpdateControlStates);
    // This box and the next one exclude each other, though both may be off. Unchecking the other
    // by setChecked emits no clicked, so the two handlers do not call each other.
    connect(m_useFixedPeriod, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            m_useLastGameEnd->setChecked(false);
    });
    connect(m_useLastGameEnd, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            m_useFixedPeriod->setChecked(false);
    });
    // Unlike clicked, textChanged also follows changes made by code. The offer is renewed with
    // each digit, so it has to cope with half-typed numbers.
    connect(m_itemNum, &QLineEdit::textChanged, this, &CSetItemEv::OfferRareOptions);
}

void CSetItemEv::LayOut()
{
    std::vector<LayoutItem> gears;
    // The boxes come from GEAR_GROUPS, and m_gears keeps each under its mask. ShowEvent,
    // UpdateControlStates and ReadChoices go through that map, so a new gear group needs no change
    // there.
    for (const GearGroup& gear : GEAR_GROUPS)
        gears.emplace_back(m_gears[gear.mask] = CheckBox(QString("gear%1Check").arg(gear.text[0]), gear.text));
    gears.emplace_back(Stretch{});

    Column{
        Group("Item Event Type :", Row{m_type, Stretch{},
                                       Form{{m_useLastGameEnd, Row{m_lastGameEnd, Stretch{}}},
                                            {m_useFixedPeriod, Row{m_fixedDays, "Day", Stretch{}}},
                                            {"Time :", Row{m_giveTime, Stretch{}}},
                                            {"Level :", Row{m_level, Stretch{}}},
                                            {"Check Number : ", Row{m_checkNumber, Stretch{}}}},
                                       Stretch{}}),
        Group("Sub Event Type :",
              Form{{m_requiresItem, "Item Number : ", Row{m_requiredItem, "/ Count :", m_requiredCount, Stretch{}}},
                   {m_requiresPlayTime, "Time(Minute) :", Row{m_playMinutes, Stretch{}}}}),
        Form{{"Event Period :", m_period.AsRow()},
             {"InfluenceType :", Row{m_influence, Stretch{}}},
             {"UnitKind :", Row(gears)},
             {"Level :", Row{"Min :", m_minLevel, "Max :", m_maxLevel, Stretch{}}},
             {"", Row{m_onlyPCBang, m_onlyMembers, m_onlyNewMembers, Stretch{}}},
             {"", Row{m_onlyChanneling, "To ", m_channelingServer, Stretch{}}},
             {"Check :", Row{m_identity, Stretch{}}},
             {"ItemNumber :", Row{m_itemNum, "Count :", m_count, Stretch{}}},
             {"Rare Prefix :", m_prefix},
             {"Rare Suffix :", m_suffix}},
        Buttons{OkButton(), CancelButton()},
    }
        .ApplyTo(this);
}

bool CSetItemEv::OnInitDialog()
{
    // The message belongs to the parent, since this window is not open yet. Without a connection
    // DBFindItem could not look up an item, so opening is given up; a failure to load the rare
    // options is only reported.
    if (!m_db.Init(m_context.GetSettings().deployment.odbc, m_context.GetServerGroupInfo().database))
    {
        Tell(parentWidget(), "Cannot connect to the database.");
        return false;
    }
    if (!CVornDBHelper::LoadRareItemInfo(m_db, m_rares, m_context.GetLocalization()))
        Tell(parentWidget(), "DB Execute Error !!(CSetItemEv::OnInitDialog)");
    // The event has to be shown first: the rare options depend on the item number in its field,
    // and the enabled states on the chosen type and the check boxes.
    ShowEvent();
    OfferRareOptions();
    UpdateControlStates();
    return true;
}

void CSetItemEv::ShowEvent()
{
    const auto kind = std::ranges::find(ITEM_EVENT_KINDS, m_event.ItemEventType, &ItemEventKindRow::kind);
    ShowChoice(m_type, static_cast<int>(kind - ITEM_EVENT_KINDS.begin()));
    m_giveTime->SetValue(m_event.GiveItemAtTime);
    m_useLastGameEnd->setChecked(m_event.UseLastGameEndDate != 0);
    // A stored NULL is shown as now, and stays NULL unless it is changed.
    m_lastGameEnd->SetValue(m_event.LastGameEndDate, m_context.Now());
    m_useFixedPeriod->setChecked(m_event.UseFixedPeriod != 0);
    m_fixedDays->SetValue(m_event.FixedPeriod_DAY);
    m_level->SetValue(m_event.ReqLevel);
    m_checkNumber->SetValue(m_event.LoginCheckNumber);

    // An absent condition leaves its box unchecked and its fields at their default values, so
    // checking the box later starts from those.
    const SubConditions conditions = GetSubConditions(m_event);
    const auto required = conditions.requiredItem.value_or(SubConditions::RequiredItem{});
    m_requiresItem->setChecked(conditions.requiredItem.has_value());
    m_requiredItem->SetValue(required.itemNum);
    m_requiredCount->SetValue(required.count);
    m_requiresPlayTime->setChecked(conditions.playMinutes.has_value());
    m_playMinutes->SetValue(conditions.playMinutes.value_or(0));

    m_period.SetValues(m_event.StartTime, m_event.EndTime);
    m_influence->SetValue(InfluenceChoiceOf(m_event.InfluenceType));
    for (const auto& [mask, box] : m_gears)
        box->setChecked((m_event.UnitKind & mask) != 0);
    m_minLevel->SetValue(m_event.iLevelMin);
    m_maxLevel->SetValue(m_event.iLevelMax);
    m_onlyPCBang->setChecked(m_event.OnlyPCBang != 0);
    m_onlyMembers->setChecked(m_event.MemberShip);
    m_onlyNewMembers->setChecked(m_event.NewMember);
    m_onlyChanneling->setChecked(m_event.ChannelingServerID != 0);
    for (const ChannelingServerRecord& server : m_tables.channelingServers)
        m_channelingServer->Add(server.ServerName, server.ServerID);
    // A server that is not in the table, such as one since removed, is shown as no selection and
    // not as the first entry.
    if (!m_channelingServer->Select(m_event.ChannelingServerID))
        m_channelingServer->setCurrentIndex(-1);
    ShowChoice(m_identity, m_event.CheckWithCharacterUID);

    m_itemNum->SetValue(static_cast<std::int32_t>(m_event.ItemNum));
    m_count->SetValue(static_cast<std::int32_t>(m_event.Count));
}

void CSetItemEv::OfferRareOptions()
{
    const std::optional<std::int32_t> itemNum = m_itemNum->Value();
    // Text that is no number and a number missing from the table both lead to ITEMKIND_UNKNOWN.
    const auto item = itemNum ? m_tables.items.find(*itemNum) : m_tables.items.end();
    const int kind = item != m_tables.items.end() ? int{item->second.Kind} : ITEMKIND_UNKNOWN;
    // An empty optional equals no number, so a field without a readable number does not count as
    // the stored item, and the stored rare codes are not kept for it.
    for (CRareOptionField* field : {m_prefix, m_suffix})
        field->Offer(m_rares, kind, itemNum == static_cast<std::int32_t>(m_event.ItemNum));
}

std::uint32_t CSetItemEv::ChosenType() const
{
    return m_type->Value() >= 0 ? std::uint32_t{ITEM_EVENT_KINDS[m_type->Value()].kind} : 0;
}

void CSetItemEv::UpdateControlStates()
{
    const std::uint32_t type = ChosenType();
    m_level->setEnabled(type == ITEM_EVENT_LEVEL_UP);
    m_checkNumber->setEnabled(type == ITEM_EVENT_LOGIN);
    EnableAll({m_useLastGameEnd, m_lastGameEnd, m_useFixedPeriod, m_fixedDays}, type == ITEM_EVENT_ONCE);

    const bool atTime = type == ITEM_EVENT_AT_TIME;
    m_giveTime->setEnabled(atTime);
    EnableAll({m_minLevel, m_maxLevel, m_onlyPCBang, m_onlyMembers, m_onlyNewMembers, m_requiresItem}, !atTime);
    for (const auto& [mask, box] : m_gears)
        box->setEnabled(!atTime);

    // ReadNumbers goes by the check mark and not by whether the box is enabled. A mark left from
    // another type would still add a play time, so it is removed here, before the minutes field
    // takes its state from it.
    m_requiresPlayTime->setEnabled(TakesPlayTime(type));
    if (!TakesPlayTime(type))
        m_requiresPlayTime->setChecked(false);
    m_playMinutes->setEnabled(m_requiresPlayTime->isChecked());
    EnableAll({m_requiredItem, m_requiredCount}, m_requiresItem->isChecked());
}

// Reading stops at the first field that fails, and OnOK then ends with the window still open. The
// conditions start out empty, so the check boxes alone decide which of them exist.
bool CSetItemEv::ReadNumbers(ItemEventInput& input) const
{
    SITEM_EVENT_INFO& event = input.event;
    if (m_requiresItem->isChecked())
    {
        SubConditions::RequiredItem& required = input.conditions.requiredItem.emplace(SubConditions::RequiredItem{});
        if (!m_requiredItem->Read(required.itemNum) || !m_requiredCount->Read(required.count))
            return false;
    }
    if (m_requiresPlayTime->isChecked() && !m_playMinutes->Read(input.conditions.playMinutes.emplace()))
        return false;
    // With the box off, the days are not read and the event keeps those it came with.
    if (m_useFixedPeriod->isChecked() && !m_fixedDays->Read(event.FixedPeriod_DAY))
        return false;
    // The level, item number and count go into the input beside the event. Inside the event, those
    // three still hold the old values until BuildItemEvent has run.
    return m_level->Read(input.level) && m_checkNumber->Read(event.LoginCheckNumber) &&
           m_minLevel->Read(event.iLevelMin) && m_maxLevel->Read(event.iLevelMax) && m_itemNum->Read(input.itemNum) &&
           m_count->Read(input.count);
}

void CSetItemEv::ReadChoices(SITEM_EVENT_INFO& event) const
{
    event.ItemEventType = ChosenType();
    // On the date of a time of day, so that midnight is no NULL; a stored NULL, left as it was, stays one.
    event.GiveItemAtTime =
        m_giveTime->LeftNone() ? GameDateTime() : CombineDateAndTime(TIME_OF_DAY_DATE, m_giveTime->Value());
    event.UseLastGameEndDate = m_useLastGameEnd->isChecked();
    event.LastGameEndDate = m_lastGameEnd->Value();
    event.UseFixedPeriod = m_useFixedPeriod->isChecked();
    event.StartTime = m_period.start->Value();
    event.EndTime = m_period.end->Value();
    event.InfluenceType = GetInfluenceTypeByIndex(m_influence->Value());
    // The copy starts with the stored mask, so it is emptied first. If two gears were stored and
    // one box is now off, adding bits alone would keep both.
    event.UnitKind = 0;
    for (const auto& [mask, box] : m_gears)
        if (box->isChecked())
            event.UnitKind |= mask;
    event.OnlyPCBang = m_onlyPCBang->isChecked();
    event.MemberShip = m_onlyMembers->isChecked();
    event.NewMember = m_onlyNewMembers->isChecked();
    // No choice is a negative index and is stored as 0, which stands for the account.
    event.CheckWithCharacterUID = std::max(m_identity->Value(), 0);
    event.Prefix = m_prefix->Code();
    event.Suffix = m_suffix->Code();
}

bool CSetItemEv::DBFindItem(std::int32_t itemNum)
{
    const DbRow<std::int32_t> found = LookUpItem(m_db, itemNum);
    // A failed query and a missing item get different messages, and both give false. Comparing the
    // optional row also refuses a row that holds another number.
    if (!found || !found.row)
        Tell(this, found ? "NO FIND ITEM" : "ERROR");
    return found && found.row == itemNum;
}

void CSetItemEv::OnOK()
{
    // Starting from m_event carries over what no control edits here, such as the channeling
    // server.
    ItemEventInput input{.event = m_event};
    if (!ReadNumbers(input))
        return;
    ReadChoices(input.event);
    // The lookup is handed over as a function, so the rules can ask for the item without knowing
    // the connection. A refusal leaves m_event as it was and the window open for another try.
    if (const char* refusal = CheckItemEvent(input, [this](std::int32_t itemNum) { return DBFindItem(itemNum); }))
        return Tell(this, refusal);
    m_event = BuildItemEvent(input);
    EndDialog(true);
}
