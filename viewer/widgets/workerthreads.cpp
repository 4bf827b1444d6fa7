// SPDX-License-Identifier: MIT
#include "workerthreads.h"

#include <new>

namespace brelloq {

WorkerThreads::WorkerThreads(int count, const std::function<void()> &work, uint stackBytes)
{
    try {
        m_threads.reserve(size_t(std::max(count, 0)));
        for (int n = 0; n < count; ++n) {
            std::unique_ptr<QThread> thread(QThread::create(work));
            thread->setStackSize(stackBytes);
            thread->start();
            // A thread that could not be created is neither running nor finished; one that
            // ran already is finished.
            if (!thread->isRunning() && !thread->isFinished())
                break;
            m_threads.push_back(std::move(thread));
        }
    } catch (const std::bad_alloc &) {
        // The threads started so far do the work.
    }
}

WorkerThreads::~WorkerThreads()
{
    for (const std::unique_ptr<QThread> &thread : m_threads)
        thread->wait();
}

} // namespace brelloq
