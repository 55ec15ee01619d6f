#pragma once

#include "accounts/arena/ArenaSources.h"
#include "shell/context/ToolWindow.h"

/// Writes the script that carries the arena's source characters to another server.
class CArenaCharSend : public CToolWindow
{
public:
    CArenaCharSend(IToolContext& context, QWidget* owner);

private:
    bool OnInitDialog() override;
    void OnBnClickedGenerateQuery();
    /// Tells the operator of each character that is left out.
    std::vector<SARENA_SOURCE_ACCOUNT> LoadSources();

    CODBCStatement m_db;
};
