/*
 * Keeps a partner's level, its experience within that level and its percent in step. A level runs
 * from the table entry before it to its own, and level 1 starts at 0. A new level keeps the
 * percent and recomputes the experience from it.
 */
#include "accounts/partner/PartnerRules.h"

namespace
{

constexpr std::int64_t MAX_PERCENT = 99;

int ClampLevel(std::int64_t level)
{
    return static_cast<int>(std::clamp<std::int64_t>(level, 1, MAX_PARTNER_LEVEL));
}

} // namespace

CPartnerProgress::CPartnerProgress(const PartnerLevelTable& table, std::uint32_t level, std::uint32_t totalExperience)
    : m_table(table), m_level(ClampLevel(level))
{
    // If level 1 ends at 100 and level 2 at 300, a total of 250 at level 2 gives 150 points of
    // 200, or 75 percent.
    if (m_level < MAX_PARTNER_LEVEL)
        m_experience = std::max<std::int64_t>(totalExperience - Start(), 0);
    UpdatePercent();
}

std::int64_t CPartnerProgress::Start() const
{
    return m_level > 1 ? m_table[m_level - 1] : 0;
}

std::int64_t CPartnerProgress::Span() const
{
    return m_level < MAX_PARTNER_LEVEL ? std::max<std::int64_t>(m_table[m_level] - Start(), 0) : 0;
}

std::uint32_t CPartnerProgress::TotalExperience() const
{
    return static_cast<std::uint32_t>(Start() + m_experience);
}

void CPartnerProgress::SetLevel(std::int64_t level)
{
    m_level = ClampLevel(level);
    SetPercent(m_percent);
}

void CPartnerProgress::SetExperience(std::int64_t experience)
{
    // Stays one point short of the next level. A span of 0 gives -1 here, which max raises to 0.
    m_experience = std::max<std::int64_t>(std::min(experience, Span() - 1), 0);
    UpdatePercent();
}

// A percent is a whole number of points, except in a span too short to have one.

void CPartnerProgress::SetPercent(std::int64_t percent)
{
    const std::int64_t span = Span();
    m_percent = span == 0 ? 0 : static_cast<int>(std::clamp<std::int64_t>(percent, 0, MAX_PERCENT));
    // A span of 250 has 2 points to the percent, so 40 percent is 80 points.
    m_experience = span >= 100 ? span / 100 * m_percent : span * m_percent / 100;
}

void CPartnerProgress::UpdatePercent()
{
    const std::int64_t span = Span();
    const std::int64_t percent = span >= 100 ? m_experience / (span / 100) : span > 0 ? m_experience * 100 / span : 0;
    // Rounding can overshoot: 249 points of 250 give 249 / 2 = 124, which is cut to 99.
    m_percent = static_cast<int>(std::min(percent, MAX_PERCENT));
}
