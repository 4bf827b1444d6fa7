// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QMutex>
#include <QWaitCondition>
#include <functional>
#include <optional>

namespace brelloq {

// Which of a set of jobs are waiting, running or done, shared by the threads that run them and
// the threads that need their results. Jobs are handed out in a given order; those past the
// leading ones are held back until release(), so that they do not compete with the work that
// the first frame of the window waits for.
class DecodeJobs
{
public:
    using Job = qsizetype;
    using Run = std::function<void(Job)>;

    // `order` lists every job from 0 to order.size() - 1 once. `whenAllDone` is called once, on
    // the thread that finishes the last job.
    DecodeJobs(QList<Job> order, qsizetype leading, std::function<void()> whenAllDone = {});

    // For a worker: takes the next job to run, waiting while only held jobs are left. Returns
    // nullopt once every job is taken, or after stop().
    std::optional<Job> take();
    void finish(Job job);

    // Makes sure that each of `jobs` is done: runs on the calling thread those that no thread
    // has taken, then waits for the ones that other threads are running.
    void complete(const QList<Job> &jobs, const Run &run);

    void release();
    // Hands out no more jobs; the running ones still finish.
    void stop();

    bool isDone(Job job) const;

private:
    enum class State : quint8
    {
        Waiting,
        Running,
        Done
    };

    // With the mutex held.
    std::optional<Job> takeNextLocked();

    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    const QList<Job> m_order;
    const std::function<void()> m_whenAllDone;
    QList<State> m_states;
    qsizetype m_next = 0; // position in m_order before which every job is taken
    qsizetype m_takeable; // position in m_order from which jobs are held back
    qsizetype m_doneCount = 0;
    bool m_stopped = false;
};

} // namespace brelloq
