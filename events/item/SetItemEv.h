/*
 * Holds the window that edits one item event. The constructor copies the event and builds the
 * controls, OnInitDialog fills them, and OnOK reads them back; the caller fetches the result with
 * GetEvent and has to store it itself.
 */
#pragma once

#include "events/item/ItemEventRules.h"
#include "events/item/RareOptionField.h"
#include "events/shared/EventWidgets.h"

/// Edits a copy of an item event, and stores nothing. It looks items up on a connection of its own.
class CSetItemEv : public CDialogBase
{
public:
    CSetItemEv(const SITEM_EVENT_INFO& event, const ItemEventTables& tables, const IToolContext& context,
               QWidget* owner);

    /// After OK: the finished event, without its key.
    const SITEM_EVENT_INFO& GetEvent() const { return m_event; }

private:
    using NumberField = CNumberField<std::int32_t>;

    bool OnInitDialog() override;
    void OnOK() override;

    void LayOut();
    void ShowEvent();
    void OfferRareOptions();
    void UpdateControlStates();
    /// 0 while none is chosen.
    std::uint32_t ChosenType() const;
    // False if a field could not be read. The input may then be partly filled and must not be
    // used.
    [[nodiscard]] bool ReadNumbers(ItemEventInput& input) const;
    void ReadChoices(SITEM_EVENT_INFO& event) const;
    bool DBFindItem(std::int32_t itemNum);

    // Has to stay above the controls: members are initialised in the order of declaration, and
    // m_prefix and m_suffix take their stored codes from it.
    SITEM_EVENT_INFO m_event;
    // The tables and the context are held by reference, so they must outlive this window.
    const ItemEventTables& m_tables;
    const IToolContext& m_context;
    CODBCStatement m_db;
    RareMap m_rares;

    // This group and m_influence get their buttons from tables in the source file, so the
    // constructor creates them and not an initialiser here.
    CRadioGroup* m_type;
    CDateTimeField* m_giveTime = new CDateTimeField("giveAt", CDateTimeField::TimeOnly);
    QCheckBox* m_useLastGameEnd = CheckBox("lastGameEndCheck", "LastGameEndDate:");
    CDateTimeField* m_lastGameEnd = new CDateTimeField("lastGameEnd");
    QCheckBox* m_useFixedPeriod = CheckBox("fixedPeriodCheck", "FixedPeriod:");
    NumberField* m_fixedDays = new NumberField("fixedDaysEdit");
    NumberField* m_level = new NumberField("levelEdit");
    NumberField* m_checkNumber = new NumberField("checkNumberEdit");

    QCheckBox* m_requiresItem = CheckBox("requiredItemCheck", "Required Item");
    NumberField* m_requiredItem = new NumberField("requiredItemEdit");
    NumberField* m_requiredCount = new NumberField("requiredCountEdit");
    QCheckBox* m_requiresPlayTime = CheckBox("playTimeCheck", "Play Time");
    NumberField* m_playMinutes = new NumberField("playTimeEdit");

    PeriodFields m_period{"period"};
    CRadioGroup* m_influence;
    // Filled by LayOut, so it is empty until the constructor has called that.
    std::map<GearMask, QCheckBox*> m_gears;
    NumberField* m_minLevel = new NumberField("minLevelEdit");
    NumberField* m_maxLevel = new NumberField("maxLevelEdit");
    QCheckBox* m_onlyPCBang = CheckBox("pcBangCheck", "For Only PCBang User");
    QCheckBox* m_onlyMembers = CheckBox("memberShipCheck", "For Only MemberShip User");
    QCheckBox* m_onlyNewMembers = CheckBox("newMemberCheck", "For Only NewMember User");
    QCheckBox* m_onlyChanneling = CheckBox("channelingCheck", "For Only Channelling User");
    CChoiceField* m_channelingServer = new CChoiceField("channelingChoice");
    // The order of the buttons is the stored value of CheckWithCharacterUID: 0 for the account, 1
    // for the character, 2 for the unique number. Moving a button would change the meaning of
    // stored events.
    CRadioGroup* m_identity = new CRadioGroup(
        "identityGroup", {"Check with AccountUID", "Check with CharacterUID", "Check with UniqueNumber"});

    NumberField* m_itemNum = new NumberField("itemNumEdit");
    NumberField* m_count = new NumberField("countEdit");
    CRareOptionField* m_prefix = new CRareOptionField("prefixChoice", RareSlot::Prefix, m_event.Prefix);
    CRareOptionField* m_suffix = new CRareOptionField("suffixChoice", RareSlot::Suffix, m_event.Suffix);
};
