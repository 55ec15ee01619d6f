#pragma once

inline constexpr int MAX_CHARACTER_LEVEL = 115;

struct LevelExperienceRecord
{
    int level;
    double experience; ///< The total at which the level is completed.
};

/// The total experience at which a level starts. The level is clamped to those that exist.
double GetLevelStartExperience(int level);

/// The progress within the level; 0 at the last one.
float GetLevelExperiencePercent(int level, double experience);
