#pragma once

#include "common/text/FixedText.h"
#include "common/util/GameDateTime.h"

#include <span>

struct SPOLL_DATE
{
    GameDateTime ApplicationStart;
    GameDateTime ApplicationEnd;
    GameDateTime VoteStart;
    GameDateTime VoteEnd;
    GameDateTime Election;
};

struct SLEADER_CANDIDATE
{
    std::uint8_t Influence = 0;
    std::uint8_t Hidden = 0; ///< 1: counted and saved, but not shown.
    std::uint32_t CandidateNum = 0;
    std::uint32_t VoteCount = 0;
    std::uint32_t Column2 = 0;
    std::uint32_t CharacterUID = 0;
    std::uint32_t Column5 = 0;
    NameText CharacterName;
    FixedText<30> Column6;
    FixedText<512> Column10;
};

/// Three days of application and three of voting, up to the eve of the election.
SPOLL_DATE DerivePollDate(const GameDateTime& election);

std::int64_t CountVotes(std::span<const SLEADER_CANDIDATE> candidates);
/// Name, nation, votes and share, for the grid and for the result file.
std::vector<std::string> GetCandidateTexts(const SLEADER_CANDIDATE& candidate, std::int64_t voteTotal);
