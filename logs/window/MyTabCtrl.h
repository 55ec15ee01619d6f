#pragma once

#include "logs/page/LogPage.h"

#include <QTabWidget>

/// The nine pages of the log window.
class CMyTabCtrl : public QTabWidget
{
public:
    CMyTabCtrl()
    {
        setObjectName("logTabs");
        // Every caption whole, at any width the window allows: no page hides behind a scroll arrow.
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideNone);
    }

    /// Makes the pages, some of which load data on the host's connection.
    void InitDialogs(const LogPageHost& host);
    /// None before InitDialogs.
    CLogPage* CurrentPage() const { return static_cast<CLogPage*>(currentWidget()); }

private:
    void AddPage(CLogPage* page, const char* caption);
};
