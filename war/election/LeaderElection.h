#pragma once

#include "common/util/LockedVector.h"
#include "shell/context/ToolContext.h"
#include "shell/widgets/DVGridCtrl.h"
#include "shell/widgets/DialogBase.h"
#include "war/election/ElectionStore.h"

/// The schedule of the leader election, and its candidates with their votes.
class CLeaderElection : public CDialogBase
{
public:
    CLeaderElection(CODBCStatement& db, const IToolContext& context, QWidget* owner);

private:
    bool OnInitDialog() override;

    void OnBnClickedAutoEdit();
    void OnBnClickedReload();
    void OnBnClickedResult();
    void OnBnClickedSaveResult();

    void LoadPollDate();
    void ShowSchedule(const SPOLL_DATE& schedule);
    void EnablePickers(bool enabled);
    void InitCandidateGrid();
    void FillCandidateGrid();

    CODBCStatement& m_db;
    const IToolContext& m_context;
    CLockedVector<SLEADER_CANDIDATE> m_candidates;
    bool m_scheduleLoaded = false;
    bool m_auto = false; ///< The next write derives the periods from the election date.

    CDateTimeField* m_applicationStart = new CDateTimeField("applicationStart");
    CDateTimeField* m_applicationEnd = new CDateTimeField("applicationEnd");
    CDateTimeField* m_voteStart = new CDateTimeField("voteStart");
    CDateTimeField* m_voteEnd = new CDateTimeField("voteEnd");
    CDateTimeField* m_election = new CDateTimeField("election");
    CTextField* m_state = new CTextField("stateEdit", CTextField::ReadOnly);
    CTextField* m_votes = new CTextField("votesEdit", CTextField::ReadOnly);
    CDVGridCtrl* m_grid = new CDVGridCtrl("candidateGrid");
};
