// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace brelloq::bench {

// A program started for one measurement, held to a set of processors, and ended with its
// owner. Its figures come from /proc while it runs: the peak resident set there belongs to the
// program's own image alone, where the rusage of a finished child may carry its parent's.
class WatchedProcess
{
public:
    using Clock = std::chrono::steady_clock;

    // cpus: the processors the program may run on; empty leaves it on this process's own.
    // Throws std::runtime_error when the program cannot be started.
    WatchedProcess(const std::vector<std::string> &argv, const std::vector<int> &cpus);
    ~WatchedProcess();
    WatchedProcess(const WatchedProcess &) = delete;
    WatchedProcess &operator=(const WatchedProcess &) = delete;

    Clock::time_point startedAt() const { return m_startedAt; }
    bool running();
    // "exited with status 1", "killed by signal 11"; empty while it runs.
    std::string howItEnded() const;

    // Waits until the program has used no processor time for `quiet`; false when time ran out.
    bool waitUntilIdle(std::chrono::milliseconds quiet, Clock::time_point deadline);
    std::optional<long> peakResidentKilobytes() const; // VmHWM
    std::optional<long> minorFaults() const;

private:
    std::optional<long> processorTicks() const;

    pid_t m_pid = 0;
    Clock::time_point m_startedAt;
    std::optional<int> m_status;
};

// "0-3,6" -> {0, 1, 2, 3, 6}. Throws std::invalid_argument for anything else.
std::vector<int> parseProcessorList(const std::string &text);

} // namespace brelloq::bench
