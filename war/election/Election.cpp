#include "war/election/Election.h"

#include "common/text/Format.h"
#include "common/text/GameTexts.h"
#include "common/util/Calendar.h"

SPOLL_DATE DerivePollDate(const GameDateTime& election)
{
    // By the calendar: in seconds, summer time could carry an election near midnight into another day.
    const auto daysBefore = [&](int days, int hour, int minute, int second) {
        return AddDays({election.Year, election.Month, election.Day, hour, minute, second}, -days);
    };
    return {daysBefore(6, 0, 0, 1), daysBefore(4, 23, 59, 59), daysBefore(3, 0, 0, 1), daysBefore(1, 23, 59, 59),
            election};
}

std::int64_t CountVotes(std::span<const SLEADER_CANDIDATE> candidates)
{
    std::int64_t total = 0;
    for (const SLEADER_CANDIDATE& candidate : candidates)
        total += candidate.VoteCount;
    return total;
}

std::vector<std::string> GetCandidateTexts(const SLEADER_CANDIDATE& candidate, std::int64_t voteTotal)
{
    const float share = voteTotal > 0 ? static_cast<float>(candidate.VoteCount) / static_cast<float>(voteTotal) : 0;
    return {Format("%s(%d)", candidate.CharacterName, candidate.CharacterUID),
            GetInfluenceTypeString(candidate.Influence), std::to_string(candidate.VoteCount),
            Format("%d(%%)", static_cast<int>(share * 100))};
}
