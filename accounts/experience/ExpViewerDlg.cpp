/*
 * Converts in both directions between total experience and level with percent. Each button reads
 * its own side, brings the input into range, and lets Show write all three fields, so the
 * corrected input is visible too.
 */
#include "accounts/experience/ExpViewerDlg.h"

#include "common/text/LevelExperience.h"

CExpViewerDlg::CExpViewerDlg(IToolContext& context, QWidget* owner) : CToolWindow("Experience Viewer", context, owner)
{
    Column{
        Row{Form{{"Exp :", m_experience}},
            Column{
                Button("toLevelButton", "==> To Level and Percentage", [this] { OnBnClickedToLevelAndPercentage(); }),
                Button("toExperienceButton", "<== To Total Experience", [this] { OnBnClickedToTotalExperience(); })},
            Form{{"Level :", m_level}, {"Percent :", m_percent}}},
        Stretch{},
        Buttons{OkButton("Exit")},
    }
        .ApplyTo(this);
}

void CExpViewerDlg::OnBnClickedToLevelAndPercentage()
{
    double experience = 0;
    if (!m_experience->Read(experience))
        return;
    // The search below goes down from the top level until a level starts at or below the
    // experience. It has no lower stop of its own, so negative input must be raised to 0 first.
    experience = std::max(experience, 0.0);
    int level = MAX_CHARACTER_LEVEL;
    while (GetLevelStartExperience(level) > experience)
        --level;
    Show(experience, level, GetLevelExperiencePercent(level, experience));
}

void CExpViewerDlg::OnBnClickedToTotalExperience()
{
    int level = 0;
    float percent = 0;
    if (!m_level->Read(level) || !m_percent->Read(percent))
        return;
    level = std::clamp(level, 1, MAX_CHARACTER_LEVEL);
    percent = std::clamp(percent, 0.F, 100.F);
    const double start = GetLevelStartExperience(level);
    // Interpolates between two level starts: with starts at 1000 and 3000, 50 percent gives 2000.
    // At the top level this also asks for the start of the level after it.
    Show(start + (GetLevelStartExperience(level + 1) - start) * percent / 100, level, percent);
}

void CExpViewerDlg::Show(double experience, int level, float percent)
{
    m_experience->SetValue(experience);
    m_level->SetValue(level);
    m_percent->SetValue(percent);
}
