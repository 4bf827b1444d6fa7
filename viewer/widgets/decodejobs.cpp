// SPDX-License-Identifier: MIT
#include "decodejobs.h"

namespace brelloq {

// Hands numbered jobs to threads, with one mutex guarding the job states and the position in the
// order. Workers alternate take() and finish(), while a thread that needs particular results calls
// complete(), which takes waiting jobs out of turn, held ones included. finish(), release() and
// stop() change what a sleeping thread tests, so they wake all waiters, and each waiter tests
// again under the lock.
DecodeJobs::DecodeJobs(QList<Job> order, qsizetype leading, std::function<void()> whenAllDone)
    : m_order(std::move(order)), m_whenAllDone(std::move(whenAllDone)),
      m_states(m_order.size(), State::Waiting), m_takeable(std::min(leading, m_order.size()))
{}

std::optional<DecodeJobs::Job> DecodeJobs::takeNextLocked()
{
    // complete() may have taken jobs further along: with the order 2, 0, 1 and job 0 already
    // running, the job after 2 is 1.
    while (m_next < m_order.size() && m_states[m_order[m_next]] != State::Waiting)
        ++m_next;
    if (m_next == m_order.size() || m_next >= m_takeable)
        return std::nullopt;
    const Job job = m_order[m_next++];
    m_states[job] = State::Running;
    return job;
}

std::optional<DecodeJobs::Job> DecodeJobs::take()
{
    QMutexLocker locker(&m_mutex);
    for (;;) {
        if (m_stopped)
            return std::nullopt;
        if (const std::optional<Job> job = takeNextLocked())
            return job;
        if (m_next == m_order.size())
            return std::nullopt;
        m_changed.wait(&m_mutex);
    }
}

void DecodeJobs::finish(Job job)
{
    bool last = false;
    {
        QMutexLocker locker(&m_mutex);
        m_states[job] = State::Done;
        last = ++m_doneCount == m_order.size();
        m_changed.wakeAll();
    }
    // Called with the mutex released, so that the callback can use this object without deadlocking
    // on it.
    if (last && m_whenAllDone)
        m_whenAllDone();
}

void DecodeJobs::complete(const QList<Job> &jobs, const Run &run)
{
    for (;;) {
        std::optional<Job> mine;
        bool running = false;
        {
            QMutexLocker locker(&m_mutex);
            for (const Job job : jobs) {
                // One waiting job is claimed per pass and run without the lock; the thread sleeps
                // only when none is left to claim.
                if (m_states[job] == State::Waiting) {
                    m_states[job] = State::Running;
                    mine = job;
                    break;
                }
                running = running || m_states[job] == State::Running;
            }
            if (!mine) {
                if (!running)
                    return;
                m_changed.wait(&m_mutex);
                continue;
            }
        }
        run(*mine);
        finish(*mine);
    }
}

void DecodeJobs::release()
{
    QMutexLocker locker(&m_mutex);
    m_takeable = m_order.size();
    m_changed.wakeAll();
}

void DecodeJobs::stop()
{
    QMutexLocker locker(&m_mutex);
    m_stopped = true;
    m_changed.wakeAll();
}

bool DecodeJobs::isDone(Job job) const
{
    QMutexLocker locker(&m_mutex);
    return m_states[job] == State::Done;
}

} // namespace brelloq
