#pragma once

#include "shell/widgets/DialogBase.h"

class CWRankingManagement;

/// The five steps that exchange rankings with the other services.
class CWRUpdateRanking : public CDialogBase
{
public:
    explicit CWRUpdateRanking(CWRankingManagement& owner);

private:
    using Step = std::function<std::string(CWRankingManagement&)>;

    void Run(const Step& step);

    CWRankingManagement& m_owner;
};
