#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

/// One worker thread, which runs until it is told to stop and can then be started again.
/// A derived class stops it in its own destructor, before what the thread uses is gone.
class CVornThread
{
public:
    CVornThread() = default;
    CVornThread(const CVornThread&) = delete;
    CVornThread& operator=(const CVornThread&) = delete;
    virtual ~CVornThread();

    /// False if the thread is running already, or cannot start.
    bool CreateThread();
    /// Waits for the thread to end, so it must not be called from it. False if none is running.
    bool StopThread();

protected:
    /// Gives the thread's exit code.
    virtual int ThreadWorker() = 0;

    /// True as soon as the thread is to stop; false when the time is up.
    bool WaitEvent(std::chrono::milliseconds timeout);

private:
    static int ThreadProc(CVornThread* self);

    std::thread m_thread;
    std::mutex m_stopLock;
    std::condition_variable m_stopEvent;
    bool m_stop = false;
};
