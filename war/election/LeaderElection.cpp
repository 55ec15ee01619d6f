#include "war/election/LeaderElection.h"

#include "common/util/SystemLogManager.h"
#include "war/WarTexts.h"

namespace
{

/// What the pickers show before a schedule is read, and when there is none.
SPOLL_DATE NoSchedule()
{
    const GameDateTime dayZero(1899, 12, 30);
    return {dayZero, dayZero, dayZero, dayZero, dayZero};
}

} // namespace

CLeaderElection::CLeaderElection(CODBCStatement& db, const IToolContext& context, QWidget* owner)
    : CDialogBase("A Leader Election", owner), m_db(db), m_context(context)
{
    ShowSchedule(NoSchedule());
    m_votes->SetText("0");
    // The schedule is mostly read while its pickers are disabled.
    for (QWidget* pickers : {m_applicationStart, m_applicationEnd, m_voteStart, m_voteEnd, m_election})
        KeepLegibleWhileDisabled(pickers);

    Column{
        Group("Schedule",
              Column{Form{{"Application Period:", Row{m_applicationStart, "~", m_applicationEnd, Stretch{}}},
                          {"Vote Period:", Row{m_voteStart, "~", m_voteEnd, Stretch{}}},
                          {"Election Date:", Row{m_election, Stretch{}}}},
                     Buttons{Button("autoEditButton", "Auto Edit", [this] { OnBnClickedAutoEdit(); }),
                             Button("gmEditButton", "GM Edit", [this] { EnablePickers(true); }),
                             Button("reloadButton", "Reload", [this] { OnBnClickedReload(); })}}),
        Share(1, Group("Candidates", Column{Row{"Election State:", m_state, "Number of Votes:", m_votes}, m_grid,
                                            Buttons{Button("resultButton", "Result", [this] { OnBnClickedResult(); }),
                                                    Button("saveResultButton", "Save Result",
                                                           [this] { OnBnClickedSaveResult(); })}})),
        Buttons{OkButton()},
    }
        .ApplyTo(this);
    resize(640, 620);
}

bool CLeaderElection::OnInitDialog()
{
    LoadPollDate();
    EnablePickers(false);
    InitCandidateGrid();
    return true;
}

void CLeaderElection::OnBnClickedAutoEdit()
{
    m_election->setEnabled(true);
    m_auto = true;
}

void CLeaderElection::OnBnClickedReload()
{
    if (!m_scheduleLoaded)
        return Tell(this, NOT_LOADED);
    const SPOLL_DATE schedule = m_auto ? DerivePollDate(m_election->Value())
                                       : SPOLL_DATE{m_applicationStart->Value(), m_applicationEnd->Value(),
                                                    m_voteStart->Value(), m_voteEnd->Value(), m_election->Value()};
    if (!StoreSchedule(m_db, schedule))
        return Tell(this, "DB Execute Error !!(CLeaderElection::UpdatePollDate)");
    ShowSchedule(schedule);
    EnablePickers(false);
    m_auto = false;
}

void CLeaderElection::OnBnClickedResult()
{
    auto loaded = LoadCandidates(m_db);
    if (!loaded)
        return;
    m_candidates = std::move(loaded.rows);
    FillCandidateGrid();
    m_votes->SetText(std::to_string(CountVotes(m_candidates)));
    if (m_scheduleLoaded)
        m_state->SetText(m_context.Now() > m_voteEnd->Value() ? "End" : "Progress");
}

void CLeaderElection::OnBnClickedSaveResult()
{
    if (m_candidates.empty())
        return Tell(this, "No data !!");
    CSystemLogManager file([this](const std::string& error) { Tell(this, error, "ERROR"); });
    if (!file.InitLogManager("LeaderElectionLog"))
        return;

    const std::int64_t total = CountVotes(m_candidates);
    const bool written = std::ranges::all_of(m_candidates, [&](const SLEADER_CANDIDATE& candidate) {
        return file.WriteSystemLog(fmt::format("{}\r\n", fmt::join(GetCandidateTexts(candidate, total), ";")), false);
    });
    file.CloseFile();
    Tell(this, written ? "Save success !!" : "File Write Error !!(CLeaderElection::SaveResult)");
}

void CLeaderElection::LoadPollDate()
{
    const auto loaded = LoadSchedule(m_db);
    m_scheduleLoaded = static_cast<bool>(loaded);
    if (loaded)
        ShowSchedule(loaded.row.value_or(NoSchedule()));
}

void CLeaderElection::ShowSchedule(const SPOLL_DATE& schedule)
{
    m_applicationStart->SetValue(schedule.ApplicationStart);
    m_applicationEnd->SetValue(schedule.ApplicationEnd);
    m_voteStart->SetValue(schedule.VoteStart);
    m_voteEnd->SetValue(schedule.VoteEnd);
    m_election->SetValue(schedule.Election);
}

void CLeaderElection::EnablePickers(bool enabled)
{
    EnableAll({m_applicationStart, m_applicationEnd, m_voteStart, m_voteEnd, m_election}, enabled);
}

void CLeaderElection::InitCandidateGrid()
{
    m_grid->InitGrid({"Name", "Influence", "Total Vote", "Percent"});
    m_grid->SetHeaderSort(false);
}

void CLeaderElection::FillCandidateGrid()
{
    InitCandidateGrid();
    const std::int64_t total = CountVotes(m_candidates);
    for (const SLEADER_CANDIDATE& candidate : m_candidates)
        if (candidate.Hidden != 1)
            m_grid->AppendRow(GetCandidateTexts(candidate, total));
    m_grid->AutoSizeAll();
}
