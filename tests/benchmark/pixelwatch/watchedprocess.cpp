// SPDX-License-Identifier: MIT
#include "watchedprocess.h"

#include <csignal>
#include <fstream>
#include <sched.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>

// Starts a program on chosen processors and then observes it from outside, polling waitpid for its
// end and /proc for its figures. The shared state is m_status, which stays empty until running()
// has reaped the child. howItEnded therefore knows only of an end that a running() call has
// already collected, and the /proc figures have to be read before then, because reaping removes
// the child's entry.
extern char **environ;

namespace brelloq::bench {

namespace {

// Sets the calling thread's processors for as long as it lives; a spawned child inherits them.
class ProcessorsForChild
{
public:
    explicit ProcessorsForChild(const std::vector<int> &cpus)
    {
        if (cpus.empty())
            return;
        sched_getaffinity(0, sizeof m_saved, &m_saved);
        cpu_set_t wanted;
        CPU_ZERO(&wanted);
        for (int cpu : cpus)
            CPU_SET(cpu, &wanted);
        // A throw here skips the destructor, which loses nothing: the failed call left the old
        // mask in place.
        if (sched_setaffinity(0, sizeof wanted, &wanted) != 0)
            throw std::runtime_error("cannot run on the processors asked for");
        m_set = true;
    }
    ~ProcessorsForChild()
    {
        if (m_set)
            sched_setaffinity(0, sizeof m_saved, &m_saved);
    }
    ProcessorsForChild(const ProcessorsForChild &) = delete;
    ProcessorsForChild &operator=(const ProcessorsForChild &) = delete;

private:
    cpu_set_t m_saved{};
    bool m_set = false;
};

// The fields of /proc/PID/stat after the command name, which may itself hold spaces.
std::vector<std::string> statFields(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name may contain a closing parenthesis as well, so the last one in the text marks its
    // end.
    const auto end = text.rfind(')');
    std::vector<std::string> fields;
    if (end == std::string::npos)
        return fields;
    std::istringstream words(text.substr(end + 1));
    for (std::string word; words >> word;)
        fields.push_back(word);
    return fields;
}

// Field N of /proc/PID/stat as proc(5) numbers them (the state is field 3).
std::optional<long> statField(pid_t pid, std::size_t number)
{
    const std::vector<std::string> fields = statFields(pid);
    // The first word kept is field 3, so field 14 is at index 11.
    const std::size_t index = number - 3;
    if (index >= fields.size())
        return std::nullopt;
    return std::stol(fields[index]);
}

} // namespace

WatchedProcess::WatchedProcess(const std::vector<std::string> &argv, const std::vector<int> &cpus)
{
    std::vector<char *> arguments;
    for (const std::string &argument : argv)
        arguments.push_back(const_cast<char *>(argument.c_str()));
    arguments.push_back(nullptr);
    // Has to be set before the spawn, since the child inherits the mask of that moment; the
    // destructor restores the caller's own when this constructor returns or throws.
    const ProcessorsForChild processors(cpus);
    // Taken before the spawn, so that the cost of starting the process counts towards the
    // measurement.
    m_startedAt = Clock::now();
    if (posix_spawnp(&m_pid, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("cannot start " + argv.front());
}

WatchedProcess::~WatchedProcess()
{
    if (!running())
        return;
    kill(m_pid, SIGTERM);
    // Allows 200 waits of 10 ms, about two seconds, for a normal exit; running() reaps the child
    // if it comes.
    for (int waited = 0; waited < 200 && running(); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (running()) {
        kill(m_pid, SIGKILL);
        // SIGKILL cannot be caught or ignored, so a blocking wait is acceptable here, and it
        // leaves no zombie behind.
        waitpid(m_pid, nullptr, 0);
    }
}

bool WatchedProcess::running()
{
    // Once reaped, the process id may be given to another process, so it is not waited for again.
    if (m_status)
        return false;
    int status = 0;
    // With WNOHANG the call returns 0 while the child still runs, which leaves m_status empty.
    if (waitpid(m_pid, &status, WNOHANG) == m_pid)
        m_status = status;
    return !m_status;
}

std::string WatchedProcess::howItEnded() const
{
    if (!m_status)
        return {};
    if (WIFEXITED(*m_status))
        return "exited with status " + std::to_string(WEXITSTATUS(*m_status));
    return "killed by signal " + std::to_string(WTERMSIG(*m_status));
}

std::optional<long> WatchedProcess::processorTicks() const
{
    const auto user = statField(m_pid, 14);
    const auto system = statField(m_pid, 15);
    if (!user || !system)
        return std::nullopt;
    return *user + *system;
}

bool WatchedProcess::waitUntilIdle(std::chrono::milliseconds quiet, Clock::time_point deadline)
{
    // The kernel counts processor time in ticks of 10 ms; several samples within the quiet
    // time tell a program that sleeps from one that merely had no tick counted yet.
    const auto sampleEvery = quiet / 5;
    std::optional<long> last = processorTicks();
    auto unchangedSince = Clock::now();
    while (running() && Clock::now() < deadline) {
        std::this_thread::sleep_for(sampleEvery);
        const std::optional<long> now = processorTicks();
        // Any change restarts the quiet period. With quiet at 500 ms, samples come every 100 ms or
        // a little more, so about five unchanged ones in a row are needed.
        if (now != last) {
            last = now;
            unchangedSince = Clock::now();
        } else if (Clock::now() - unchangedSince >= quiet) {
            return true;
        }
    }
    // Also reached when the program ends before it has been quiet long enough.
    return false;
}

std::optional<long> WatchedProcess::peakResidentKilobytes() const
{
    std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The prefix is six characters long; stol skips the blanks after it and stops before the
        // unit.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return std::nullopt;
}

std::optional<long> WatchedProcess::minorFaults() const
{
    return statField(m_pid, 10);
}

std::vector<int> parseProcessorList(const std::string &text)
{
    std::vector<int> cpus;
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, ',');) {
        const auto dash = part.find('-');
        std::size_t used = 0;
        try {
            const int first = std::stoi(part.substr(0, dash), &used);
            // stoi stops at the first character it cannot use, so "3x" is caught by comparing
            // lengths.
            if (used != part.substr(0, dash).size())
                throw std::invalid_argument(part);
            int last = first;
            if (dash != std::string::npos) {
                const std::string end = part.substr(dash + 1);
                last = std::stoi(end, &used);
                if (used != end.size())
                    throw std::invalid_argument(part);
            }
            // The upper bound keeps each number within what a cpu_set_t can hold; a reversed range
            // such as "3-1" is refused.
            if (first < 0 || last < first || last >= CPU_SETSIZE)
                throw std::invalid_argument(part);
            for (int cpu = first; cpu <= last; ++cpu)
                cpus.push_back(cpu);
        } catch (const std::logic_error &) {
            throw std::invalid_argument("not a processor list: " + text);
        }
    }
    // Empty text never enters the loop. An empty result must not pass, as WatchedProcess takes an
    // empty list to mean no restriction.
    if (cpus.empty())
        throw std::invalid_argument("not a processor list: " + text);
    return cpus;
}

} // namespace brelloq::bench
