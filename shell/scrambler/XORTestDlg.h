#pragma once

#include "shell/context/ToolWindow.h"

/// Scrambles a text into the form in which the deployment file holds it.
class CXORTestDlg : public CToolWindow
{
public:
    CXORTestDlg(IToolContext& context, QWidget* owner);

private:
    void OnBnClickedEncrypt();

    CTextField* m_source = new CTextField("sourceEdit");
    CTextField* m_key = new CTextField("keyEdit");
    CTextField* m_result = new CTextField("resultEdit", CTextField::ReadOnly);
};
