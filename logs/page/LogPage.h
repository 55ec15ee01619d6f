#pragma once

#include "common/db/ODBCStatement.h"
#include "logs/page/Conditions.h"
#include "shell/context/ToolContext.h"
#include "shell/widgets/DVGridCtrl.h"
#include "shell/widgets/NestedLoop.h"

/// What the log window lends its pages.
struct LogPageHost
{
    IToolContext& context;
    CODBCStatement& db;
};

/// A page of the log window: conditions above, the result below, and the buttons between them.
class CLogPage : public QWidget
{
public:
    struct Description
    {
        const char* className; ///< For the text of a database error.
        const char* logName;   ///< Of the file that "Save Result" writes.
        std::vector<const char*> titles;
        const char* totalLabel = "Total Log Counts:"; ///< Null where the page shows no total.
        const char* saveCaption = "Save Result";
        bool enterSearches = true; ///< Otherwise Enter does nothing on the page.
    };

    /// Called once, when the window has its connection.
    virtual void OnInitDialog() { OnBnClickedReset(); }
    virtual void OnBnClickedSearch() = 0;
    bool EnterSearches() const { return m_description.enterSearches; }

protected:
    CLogPage(const LogPageHost& host, Description description);

    void LayOut(const Layout& conditions, QPushButton* furtherButton = nullptr);
    /// The group "Kind of Log", with the boxes running down its columns.
    QWidget* KindGroup(const std::vector<QCheckBox*>& boxes, int columnCount);

    virtual void SetDefaultCondition() {}
    /// Leaves only the header.
    virtual void InitGridHeader();
    virtual void OnBnClickedReset();

    /// Fits the columns, and shows the total.
    void FinishGrid();
    int RowCount() const { return m_grid->GetRowCount() - 1; }

    /// With, on a line of its own, the stored value that did not fit its field if that is why the call failed.
    void TellDbError(const char* function, const DbResult& result = {});
    void TellRowLimit();

    const LogPageHost m_host;
    CDVGridCtrl* const m_grid = new CDVGridCtrl("logGrid");
    CTextField* const m_total = new CTextField("total", CTextField::ReadOnly);

private:
    void OnBnClickedSaveResult();
    enum class ResultFile
    {
        Written,
        NotOpened,
        Incomplete
    };
    [[nodiscard]] ResultFile WriteResultFile();

    const Description m_description;
};
