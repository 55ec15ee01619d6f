/*
 * Shows an event in a form and takes the form back on OK. The constructor copies the event and
 * lays out the fields, OnInitDialog fills them from the copy, and OnOK reads them into it, has
 * CheckEventMonster judge the result, and closes only if there is no refusal.
 */
#include "events/monster/SetEventMonsterDlg.h"

CSetEventMonsterDlg::CSetEventMonsterDlg(const EventMonsterRecord& event, const MonsterList& monsters, QWidget* owner)
    : CDialogBase("EventMonster", owner), m_event(event), m_monsters(monsters)
{
    // Both the boxes and the map are made from MONSTER_EXCEPTIONS, so an entry added there is also
    // shown and read back.
    std::vector<LayoutItem> exceptions;
    for (const MonsterException& exception : MONSTER_EXCEPTIONS)
        exceptions.emplace_back(m_exceptions[exception.bit] = CheckBox(exception.name, exception.text));

    Column{
        Form{{"SeverGroupID :", Row{m_serverGroup, Stretch{}}},
             {"Period :", m_period.AsRow()},
             {"SummonerMapIndex :", Row{m_map, "If is 0 then AllMap, if isn't 0 then  Setting MapIndex.", Stretch{}}},
             {"SummonerReqLevel :", Row{m_minLevel, "~", m_maxLevel, Stretch{}}},
             {"SummonerExceptMonster :", Row(exceptions)},
             {"Summon MonsterNum :", Row{m_monster, Stretch{}}},
             {"Summon MonsterCount :", Row{m_count, "(1 ~ 100)", Stretch{}}},
             {"Summon DelayTime :", Row{m_delay, "(1 ~ 600 seconds)", Stretch{}}},
             {"Summon Probability :", Row{m_probability, "(0 ~ 10000)", Stretch{}}}},
        Buttons{OkButton(), CancelButton()},
    }
        .ApplyTo(this);
}

bool CSetEventMonsterDlg::OnInitDialog()
{
    m_serverGroup->SetValue(m_event.ServerGroupID);
    m_period.SetValues(m_event.StartTime, m_event.EndTime);
    m_map->SetValue(m_event.MapIndex);
    m_minLevel->SetValue(m_event.ReqMinLevel);
    m_maxLevel->SetValue(m_event.ReqMaxLevel);
    // A stored 5 checks the boxes of bits 1 and 4, and leaves that of 2 clear.
    for (const auto& [bit, box] : m_exceptions)
        box->setChecked((m_event.ExceptMonster & bit) != 0);
    m_monster->SetValue(m_event.MonsterNum);
    m_count->SetValue(m_event.MonsterCount);
    m_delay->SetValue(m_event.DelayTime);
    m_probability->SetValue(m_event.Probability);
    return true;
}

void CSetEventMonsterDlg::OnOK()
{
    // Kept in 32 bits until it is checked: a typed 40000 would not fit the 16 bits that are
    // stored.
    std::int32_t probability = 0;
    // The first field that cannot be read ends the attempt with the dialog still open. Fields
    // before it have already changed the copy.
    if (!m_map->Read(m_event.MapIndex) || !m_minLevel->Read(m_event.ReqMinLevel) ||
        !m_maxLevel->Read(m_event.ReqMaxLevel) || !m_monster->Read(m_event.MonsterNum) ||
        !m_count->Read(m_event.MonsterCount) || !m_delay->Read(m_event.DelayTime) || !m_probability->Read(probability))
        return;
    m_event.ServerGroupID = m_serverGroup->Value();
    m_event.StartTime = m_period.start->Value();
    m_event.EndTime = m_period.end->Value();
    // Starts from zero so that a cleared box removes its bit. Bits that have no box are dropped
    // too.
    m_event.ExceptMonster = 0;
    for (const auto& [bit, box] : m_exceptions)
        m_event.ExceptMonster |= box->isChecked() ? bit : 0;

    if (const std::optional<std::string> refusal = CheckEventMonster(m_event, probability, m_monsters))
        return Tell(this, *refusal);
    m_event.Probability = ToStoredProbability(probability);
    EndDialog(true);
}
