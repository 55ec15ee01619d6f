#include "shell/widgets/NestedLoop.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace
{

int g_depth = 0;
std::vector<QPointer<QWidget>> g_retired;

// QObject::deleteLater is not enough: it would delete inside the nested loop from which it was asked.
void DeleteRetired()
{
    if (g_depth == 0)
        for (const QPointer<QWidget>& window : std::exchange(g_retired, {}))
            delete window.data();
}

} // namespace

CNestedLoop::CNestedLoop()
{
    ++g_depth;
}

CNestedLoop::~CNestedLoop()
{
    // The handler that started the loop is still on the stack.
    if (--g_depth == 0 && !g_retired.empty())
        QTimer::singleShot(0, qApp, DeleteRetired);
}

void Retire(QWidget* window)
{
    g_retired.emplace_back(window);
    if (g_depth == 0)
        DeleteRetired();
}

void Pause(std::chrono::milliseconds duration)
{
    const CNestedLoop nested;
    const CWaitCursor wait;
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

CWaitCursor::CWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor()
{
    QApplication::restoreOverrideCursor();
}
