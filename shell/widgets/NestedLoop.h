#pragma once

#include <chrono>

class QWidget;

/// Lives for as long as a box, a modal editor or a pause runs an event loop inside a handler.
class CNestedLoop
{
public:
    CNestedLoop();
    CNestedLoop(const CNestedLoop&) = delete;
    CNestedLoop& operator=(const CNestedLoop&) = delete;
    ~CNestedLoop();
};

/// Deletes a window: at once, or, when one of its handlers could be waiting in a nested loop, after all have ended.
void Retire(QWidget* window);

/// Waits while windows paint and messages arrive. The operator's input is held back until it is over.
void Pause(std::chrono::milliseconds duration);

/// Shows the wait cursor while it lives, except under a box.
class CWaitCursor
{
public:
    CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor();
};
