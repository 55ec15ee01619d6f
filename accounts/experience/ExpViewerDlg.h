#pragma once

#include "shell/context/ToolWindow.h"

/// Converts between a total of experience and a level with its percent.
class CExpViewerDlg : public CToolWindow
{
public:
    CExpViewerDlg(IToolContext& context, QWidget* owner);

private:
    void OnOK() override { OnCancel(); }
    void OnBnClickedToLevelAndPercentage();
    void OnBnClickedToTotalExperience();
    void Show(double experience, int level, float percent);

    CNumberField<double>* m_experience = new CNumberField<double>("experienceEdit");
    CNumberField<int>* m_level = new CNumberField<int>("levelEdit");
    CNumberField<float>* m_percent = new CNumberField<float>("percentEdit");
};
