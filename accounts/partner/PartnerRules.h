#pragma once

#include "common/text/FixedText.h"

#include <cstdint>

inline constexpr int MAX_PARTNER_LEVEL = 25;
/// A partner of this type has only a name.
inline constexpr std::uint32_t PLAIN_PARTNER_TYPE = 1000;

struct SPET_INFO
{
    std::int64_t UniqueNumber = 0; ///< That of the partner's item.
    std::uint32_t Type = 0;
    FixedText<40> Name;
    std::uint32_t Level = 0;
    std::uint32_t Experience = 0; ///< The total.
    std::uint8_t Column6 = 0, Column7 = 0;
    std::array<std::int64_t, 6> Sockets{}; ///< The items' unique numbers; 0 is empty.
    std::array<std::int64_t, 3> PairedSlots{};
    std::array<float, 3> PairedValues{};
    std::array<std::int64_t, 6> Slots{};
};

/// The total experience at which each level ends.
using PartnerLevelTable = std::array<std::uint32_t, MAX_PARTNER_LEVEL + 1>;

/// A partner's level and its way through that level. Each setter clamps its value, and brings the others in line.
class CPartnerProgress
{
public:
    CPartnerProgress() = default;
    CPartnerProgress(const PartnerLevelTable& table, std::uint32_t level, std::uint32_t totalExperience);

    int Level() const { return m_level; }
    /// Within the level.
    std::int64_t Experience() const { return m_experience; }
    /// 0 at the last level.
    std::int64_t Span() const;
    int Percent() const { return m_percent; }
    std::uint32_t TotalExperience() const;

    void SetLevel(std::int64_t level);
    void SetExperience(std::int64_t experience);
    void SetPercent(std::int64_t percent);

private:
    std::int64_t Start() const;
    void UpdatePercent();

    PartnerLevelTable m_table{};
    int m_level = 1;
    std::int64_t m_experience = 0;
    int m_percent = 0;
};
