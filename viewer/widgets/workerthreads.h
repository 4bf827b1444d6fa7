// SPDX-License-Identifier: MIT
#pragma once

#include <QThread>
#include <functional>
#include <memory>
#include <vector>

namespace brelloq {

// Threads that each run the same function to its end, and are waited for when this object
// goes. A thread that the system refuses to create, for want of memory or of threads, is left
// out rather than waited for: started() tells how many there are.
class WorkerThreads
{
public:
    // The decoders need far less than a default stack of several megabytes; a small one keeps
    // the threads startable where address space is short.
    static constexpr uint defaultStackBytes = 1024 * 1024;

    // A stack size of 0 leaves the threads the process's default.
    WorkerThreads(int count, const std::function<void()> &work,
                  uint stackBytes = defaultStackBytes);
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads &) = delete;
    WorkerThreads &operator=(const WorkerThreads &) = delete;

    int started() const { return int(m_threads.size()); }

private:
    std::vector<std::unique_ptr<QThread>> m_threads;
};

} // namespace brelloq
