/*
 * Starts, stops and restarts one worker thread, whose waits double as the check for the stop
 * request.
 */
#include "common/util/VornThread.h"

CVornThread::~CVornThread()
{
    StopThread();
}

bool CVornThread::CreateThread()
{
    if (m_thread.joinable())
        return false;
    // Left set by the last stop, it would end a restarted worker's first wait at once.
    m_stop = false;
    try
    {
        m_thread = std::thread(ThreadProc, this);
    }
    catch (const std::system_error&)
    {
        return false;
    }
    return true;
}

int CVornThread::ThreadProc(CVornThread* self)
{
    return self->ThreadWorker();
}

bool CVornThread::StopThread()
{
    if (!m_thread.joinable())
        return false;
    {
        // Without the lock the worker could miss the wake-up between its check and its sleep.
        const std::scoped_lock lock(m_stopLock);
        m_stop = true;
    }
    m_stopEvent.notify_all();
    m_thread.join();
    return true;
}

bool CVornThread::WaitEvent(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_stopLock);
    return m_stopEvent.wait_for(lock, timeout, [this] { return m_stop; });
}
